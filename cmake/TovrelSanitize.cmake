# -DTOVREL_SANITIZE=ON builds everything with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer. Use a build folder of its own: the normal build stays without them.
option(TOVREL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(TOVREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Allocation stacks are taken by the fast frame-pointer unwinder: our code keeps its frame pointers, so
  # a leak of ours has its whole stack. The system's libraries have none; their stacks stop early, which
  # is why the suppressions name the library module as well as its classes. Unwinding every allocation
  # from the unwind tables instead made the program several times slower (real-time tests missed their
  # frames, start-up took over 30 s), and whole stacks reach the event loop, so a suppression of a system
  # library hid leaks of our own slots. To investigate a leak inside a system library, run the test by hand
  # with ASAN_OPTIONS=fast_unwind_on_malloc=0. Leaks of our code are fixed, never suppressed.
  set(TOVREL_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=0"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan-suppressions.txt:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  # A sanitized test runs a few times slower than a normal one; only its time limits grow.
  set(TOVREL_TEST_TIMEOUT_FACTOR 3)
else()
  set(TOVREL_SANITIZER_ENV)
  set(TOVREL_TEST_TIMEOUT_FACTOR 1)
endif()
