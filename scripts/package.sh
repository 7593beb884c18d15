#!/usr/bin/env bash
# Installs what is missing and builds the Debian package in build/release, named
# vantor-video-compressor_{version}_{arch}.deb after project()'s version.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh package
scripts/build_release.sh vantor_video_compressor vantor_gzipped_docs
# Packages of earlier versions would leave more than one .deb to pick from.
rm -f build/release/vantor-video-compressor_*.deb
(cd build/release && cpack -G DEB)
