# The Windows build, cross-compiled on Debian: the show and the capture tool,
# statically linked against the libraries scripts/windows/deps.sh built from
# Debian's source packages, with the data of a Linux build (the asset
# generator and the music tool run on Linux only, so both platforms read the
# same bytes). Configured by scripts/build-windows.sh.
set(VELDMARCH_WINDOWS_PREFIX "" CACHE PATH "Where scripts/windows/deps.sh installed the libraries")
set(VELDMARCH_LINUX_DATA "" CACHE PATH "The data folder of a Linux build")
if(NOT EXISTS "${VELDMARCH_WINDOWS_PREFIX}/complete" OR NOT EXISTS "${VELDMARCH_LINUX_DATA}/splash.png")
  message(FATAL_ERROR "Set VELDMARCH_WINDOWS_PREFIX and VELDMARCH_LINUX_DATA (scripts/build-windows.sh does)")
endif()
set(prefix ${VELDMARCH_WINDOWS_PREFIX})

# Static executables, the C++ runtime and the thread library included, with
# one DLL beside them: mpg123's, which a viewer may replace by another build
# (its licence, the LGPL, asks for that). No link time in the header: the
# same sources give the same bytes.
add_link_options(-static -Wl,--no-insert-timestamp)

function(windows_library name)
  cmake_parse_arguments(arg "" "" "LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${prefix}/include
    INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}"
    INTERFACE_LINK_LIBRARIES "${arg_LIBS}")
endfunction()

windows_library(OpenGL::GL LIBS opengl32)
windows_library(PkgConfig::GLFW LIBS ${prefix}/lib/libglfw3.a gdi32)
windows_library(PkgConfig::GLEW LIBS ${prefix}/lib/libglew32.a opengl32 DEFINES GLEW_STATIC GLEW_NO_GLU)
# The linker orders the import table by the import libraries' paths, and the
# system's all lie below /usr: a cache folder before /usr (a home folder) or
# after it (/work, /var) would put mpg123 first or last and change the
# programs' bytes. Written from "/..", the same folder sorts first wherever
# the cache is.
windows_library(PkgConfig::MPG123 LIBS /..${prefix}/lib/libmpg123.dll.a)
# The DLL beside the programs of the build folder, where they look for it.
file(GLOB mpg123_dll ${prefix}/bin/libmpg123-*.dll)
file(COPY ${mpg123_dll} DESTINATION ${CMAKE_BINARY_DIR})
windows_library(PkgConfig::SDL2 DEFINES SDL_MAIN_HANDLED LIBS ${prefix}/lib/libSDL2.a
  kernel32 user32 gdi32 winmm imm32 ole32 oleaut32 version uuid advapi32 setupapi shell32)
windows_library(PkgConfig::STB LIBS ${prefix}/lib/libstb.a)

# SOIL's calls on stb_image (see windows/soil/SOIL/SOIL.h).
add_library(soil_stand_in STATIC ${CMAKE_SOURCE_DIR}/windows/soil/soil.cpp)
target_include_directories(soil_stand_in PUBLIC ${CMAKE_SOURCE_DIR}/windows/soil)
# The UTF-16 conversion of the platform layer, which is inline.
target_include_directories(soil_stand_in PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(soil_stand_in PRIVATE PkgConfig::GLEW PkgConfig::STB)
set(SOIL_INCLUDE_DIR ${CMAKE_SOURCE_DIR}/windows/soil)
set(SOIL_LIBRARY soil_stand_in)

add_custom_target(show_data
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELDMARCH_LINUX_DATA} ${VELDMARCH_DATA_DIR}
  COMMENT "Copying the Linux build's data")

add_subdirectory(src)
add_subdirectory(tools/capture)
# Started by a double click, the show opens no console window.
set_target_properties(veldmarch PROPERTIES WIN32_EXECUTABLE ON)
