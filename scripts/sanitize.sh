#!/usr/bin/env bash
# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
# The asan test preset turns off ASan's strndup interceptor: Debian's libxkbcommon-x11 hands
# strndup a keymap name that is not NUL-terminated (reading at most n bytes, as strndup
# may), and the interceptor reports the whole string, so every X11 start would fail.
# Ocravel itself never calls strndup.
set -euo pipefail
exec bash "$(dirname "$0")/test.sh" asan
