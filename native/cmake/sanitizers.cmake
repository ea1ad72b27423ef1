# PEXO_SANITIZE builds everything with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; any finding ends the program, so a test that
# meets one fails. PEXO_FUZZ adds the libFuzzer targets (clang only) and
# instruments the host layer they exercise.
option(PEXO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PEXO_FUZZ "Build the libFuzzer targets (needs clang and PEXO_SANITIZE)" OFF)

# The vptr check is left out: inline libstdc++ code that our objects carry
# (shared_ptr's release) is also called by the system's C++ libraries on their
# own objects, and is then checked against type information they never had.
if(PEXO_SANITIZE)
  set(PEXO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
  add_compile_options(${PEXO_SANITIZER_FLAGS} -fno-omit-frame-pointer)
  add_link_options(${PEXO_SANITIZER_FLAGS})
endif()

if(PEXO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PEXO_FUZZ needs clang (libFuzzer): configure with CXX=clang++-14")
  endif()
  if(NOT PEXO_SANITIZE)
    message(FATAL_ERROR "PEXO_FUZZ needs PEXO_SANITIZE: a fuzzer without sanitizers finds only crashes")
  endif()
endif()
