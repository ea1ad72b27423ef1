#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace host {

// Application states, one value per type, looked up by type. Values are built
// in place (a state may hold a mutex) and live as long as the application.
class ManagedStates {
public:
    // Returns false, keeping the first value, when the type is already there.
    template <class T, class... Args>
    bool manage(Args&&... args) {
        auto [slot, inserted] = values_.try_emplace(std::type_index(typeid(T)));
        if (inserted) slot->second = std::make_shared<T>(std::forward<Args>(args)...);
        return inserted;
    }

    // The registered value, or nullptr.
    template <class T>
    T* get() const {
        auto found = values_.find(std::type_index(typeid(T)));
        return found == values_.end() ? nullptr : static_cast<T*>(found->second.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};

}  // namespace host
