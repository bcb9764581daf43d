#pragma once

// Leak-checker suppressions for the font libraries' process-wide caches, in the form of
// __lsan_default_suppressions(): each program that draws text defines that function with it.
#define PLATFORM_FONT_LIBRARY_LEAKS \
    "leak:libfontconfig.so\n"       \
    "leak:libpango-1.0.so\n"        \
    "leak:libpangoft2-1.0.so\n"     \
    "leak:libpangocairo-1.0.so\n"
