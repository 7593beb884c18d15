#!/usr/bin/env bash
# Installs what is missing, builds the application and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh run
scripts/build_release.sh vantor_video_compressor
exec build/release/vantor-video-compressor
