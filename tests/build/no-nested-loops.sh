#!/bin/sh
# No window, box or dialog of the program runs an event loop of its own on the window's thread: a question
# opens with open() or show() and its answer arrives in a continuation. The one loop is the application's,
# in main().
source_dir=$1
found=$(grep -rnE '(\.|->)exec\(\)' "$source_dir/ui" "$source_dir/app" "$source_dir/update" \
            --include='*.cpp' --include='*.h' | grep -v '^[^:]*/app/main\.cpp:.*app\.exec()')
if [ -n "$found" ]; then
    echo "a loop of its own (open the window with open() and answer in a continuation):"
    echo "$found"
    exit 1
fi
exit 0
