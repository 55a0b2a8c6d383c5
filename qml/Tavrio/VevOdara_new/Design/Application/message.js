// Message and question boxes as a page raises them: through the panel's one box service
// (cpp_tool), which writes the message parameters and has the window draw the box.

// The information box at once.
function show(title, info) {
    cpp_tool.raise_box(0, title, info, "", "");
}

// The information box, a moment after the key that raised it: its release finishes before the
// box covers it.
function inform(title, info) {
    run_later(100, function () {
        show(title, info);
    });
}

// The question box: on confirmation the service sends cmd to the module cmdTo.
function ask(title, info, cmd, cmdTo) {
    cpp_tool.raise_box(2, title, info, cmd, cmdTo);
}
