# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers. The "posix" variant is
# used because the default win32-threads one has no std::mutex or std::thread. The toolkit-free
# test programs are linked statically, so they run under Wine without the compiler's DLLs, and
# CTest runs them through Wine in a private prefix under <build>/wine (see wine-run.sh).
#
#   cmake -S tests/wine -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# With SUPPORTCOURIER_QT_WINDOWS set to the Qt for Windows of scripts/build-qt-windows, the
# whole program is built against it, and programs use the compiler's runtime DLLs: the Qt DLLs
# use them too, and two copies of the C++ runtime in one process do not share their state.
# Qt's own build passes SUPPORTCOURIER_MINGW_SHARED_RUNTIME=ON for the same reason.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(zp_mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${zp_mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${zp_mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${zp_mingw_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${zp_mingw_triplet})
# The variables below reach the test projects of try_compile() too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SUPPORTCOURIER_QT_WINDOWS
     SUPPORTCOURIER_MINGW_SHARED_RUNTIME)
if(SUPPORTCOURIER_QT_WINDOWS)
    list(APPEND CMAKE_FIND_ROOT_PATH "${SUPPORTCOURIER_QT_WINDOWS}")
    list(APPEND CMAKE_PREFIX_PATH "${SUPPORTCOURIER_QT_WINDOWS}")
    set(SUPPORTCOURIER_MINGW_SHARED_RUNTIME ON)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT SUPPORTCOURIER_MINGW_SHARED_RUNTIME)
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh;${CMAKE_BINARY_DIR}/wine")
endif()
