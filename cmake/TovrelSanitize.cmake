# -DTOVREL_SANITIZE=ON builds everything with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer. Use a build folder of its own: the normal build stays without them.
option(TOVREL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(TOVREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Whole allocation stacks (the system's Qt has no frame pointers), so a suppression can name the
  # library that leaked. Leaks inside the system's libraries (fontconfig, X, Qt's own caches) are listed in this file; leaks of
  # our code are fixed, never suppressed.
  set(TOVREL_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:detect_stack_use_after_return=0"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan-suppressions.txt:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
else()
  set(TOVREL_SANITIZER_ENV)
endif()
