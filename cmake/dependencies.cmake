# The system libraries, as imported targets. packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
foreach(package IN ITEMS benchmark CLI11 fmt glm GTest nlohmann_json)
  find_package(${package} CONFIG REQUIRED)
endforeach()

foreach(module IN ITEMS alsa aubio cpp-httplib fluidsynth fontconfig libcrypto libcurl libnotify librsvg-2.0 libzip
                        openal pangocairo pangoft2 sdl2 SDL2_image sndfile x11 xtst)
  pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
endforeach()
find_package(GIF REQUIRED)
