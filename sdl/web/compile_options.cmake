# Compiler options for every library of the web build.
# The app catches exceptions (a broken layout, say), and emscripten turns them off unless
# asked. They are emscripten's JavaScript-based ones: wasm exceptions and ASYNCIFY, which
# the main loop's blocking wait needs, make its optimiser abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
