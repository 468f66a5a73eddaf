# Sourced by ./play and ./check: the Debian 12 packages that they need, and how to get them.

BUILD_PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config
  libbullet-dev libcli11-dev libfmt-dev libfreetype-dev libgles-dev libglm-dev libgmock-dev
  libgtest-dev libharfbuzz-dev libimgui-dev libopenal-dev libsdl2-dev libstb-dev nlohmann-json3-dev
  libcurl4-openssl-dev libssl-dev zlib1g-dev ca-certificates xdg-utils
  libegl1 libegl-mesa0 libgl1-mesa-dri
  fonts-material-design-icons-iconfont fonts-roboto-unhinted
)
CHECK_PACKAGES=(clang clang-format clang-tidy x11-apps xauth xdotool xvfb)
# Only for remaking the picture fixtures of the tests.
FIXTURE_PACKAGES=(python3-pil)

install_missing() {
  local missing=() package
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
