# Set-up shared by ./play and ./check, which source it from the project's root.

say() { printf '==> %s\n' "$*"; }

install_packages() {
  local missing=() package sudo=()
  for package in $(sed 's/#.*//' packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  say "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]
build() {
  say "Building into $2/"
  [[ -f $2/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build "$2" --target "${3:-all}"
}
