import { vi } from 'vitest';

/** The keys written to local storage from now on, in order; a new recording replaces any earlier one. */
export function recordWrites(): string[] {
  vi.restoreAllMocks();
  const writes: string[] = [];
  const setItem = Storage.prototype.setItem;
  vi.spyOn(Storage.prototype, 'setItem').mockImplementation(function (this: Storage, key, value) {
    writes.push(key);
    setItem.call(this, key, value);
  });
  return writes;
}
