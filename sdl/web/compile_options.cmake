# Compiler options for every library of the web build.
# The app catches exceptions (a broken layout, say), and emscripten turns them off unless
# asked. WebAssembly's own exceptions, which every engine the app is for runs (Chromium from
# 95, Firefox from 100, Safari and WebKitGTK from 15.2 and 2.36): emscripten's JavaScript-based
# ones route every call that may throw through JavaScript, a larger and slower wasm. The SDL
# libraries are C, built without exceptions, and link with either.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
