# The Debian packages of the libraries that the game is built with. Sourced by the other scripts.
libraries=(
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libicu-dev libbox2d-dev libyaml-cpp-dev nlohmann-json3-dev libcurl4-openssl-dev libglm-dev libfmt-dev
  libcli11-dev libssl-dev libgtest-dev libgmock-dev libcpp-httplib-dev
)
