# The third-party libraries, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Boost REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name sdl2 SDL2_mixer egl glesv2 bullet tinygltf stb freetype2 cairo libcurl libenet cpp-httplib sqlite3 libsodium)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${name})
endforeach()

add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
