#!/bin/sh
# Runs an emscripten program under node: node 20's own fetch confuses emscripten's glue, which
# also looks for its helper modules in Debian's node folder.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
exec node --no-experimental-fetch "$@"
