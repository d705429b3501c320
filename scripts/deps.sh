#!/usr/bin/env bash
# Installs the Debian packages Quillbeam needs to build, test and run.
# This is the one list of them; it installs only what is missing, so it is a fast no-op
# when everything is present.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev libicu-dev libeigen3-dev
  libsuitesparse-dev libopenblas-dev
  nlohmann-json3-dev
  libimgui-dev libglfw3-dev libgl-dev libpng-dev libspdlog-dev libdbus-1-dev
  xvfb xauth xdotool xclip x11-utils x11-apps x11-xkb-utils imagemagick libgl1-mesa-dri libglx-mesa0 python3
  libxtst6
  libxml2-utils librsvg2-bin
  zenity
  libzip-dev libdeflate-dev librsvg2-dev libcairo2-dev libpango1.0-dev libfontconfig-dev
  fonts-dejavu-core fonts-wqy-microhei fonts-symbola
  unzip libreoffice-writer-nogui fonts-crosextra-carlito poppler-utils python3-docx
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
