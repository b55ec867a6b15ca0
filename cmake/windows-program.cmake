# The Windows program of the cross build against the Qt for Windows of scripts/build-qt-windows
# (SUPPORTCOURIER_QT_WINDOWS, set through cmake/mingw-w64-x86_64.cmake):
#
#   SupportCourier_deploy  <build>/deploy/SupportCourier: the program with every DLL, plug-in
#                          and toolkit catalogue it loads, ready to run or to copy to Windows
#   SupportCourier_msi     <build>/SupportCourier-<version>-x64.msi (needs wixl)
#
# and, with SUPPORTCOURIER_SERVICE_PROGRAM naming a native build of supportcourier-service,
# the tests that run the deployed program and the installer under Wine (tests/wine/program).

find_program(SUPPORTCOURIER_OBJDUMP NAMES ${zp_mingw_triplet}-objdump x86_64-w64-mingw32-objdump
             REQUIRED)
find_program(SUPPORTCOURIER_LCONVERT NAMES lconvert lconvert-qt6
             HINTS "${QT_HOST_PATH}/lib/qt6/bin" /usr/lib/qt6/bin REQUIRED)
set(SUPPORTCOURIER_HOST_TRANSLATIONS "${QT_HOST_PATH}/share/qt6/translations" CACHE PATH
    "The build machine's Qt translation catalogues, copied into the deployment folder")

set(supportcourier_deploy_dir "${CMAKE_BINARY_DIR}/deploy/SupportCourier")
add_custom_target(SupportCourier_deploy ALL
    COMMAND "${CMAKE_SOURCE_DIR}/packaging/windows/deploy.sh" "$<TARGET_FILE:SupportCourier>"
            "${SUPPORTCOURIER_QT_WINDOWS}" "${supportcourier_deploy_dir}"
            "${SUPPORTCOURIER_OBJDUMP}" "${CMAKE_CXX_COMPILER}" "${SUPPORTCOURIER_LCONVERT}"
            "${SUPPORTCOURIER_HOST_TRANSLATIONS}"
    DEPENDS SupportCourier "${CMAKE_SOURCE_DIR}/packaging/windows/deploy.sh"
    COMMENT "Deploying SupportCourier.exe into ${supportcourier_deploy_dir}"
    VERBATIM)

find_program(SUPPORTCOURIER_WIXL wixl)
set(supportcourier_msi "${CMAKE_BINARY_DIR}/SupportCourier-${PROJECT_VERSION}-x64.msi")
if(SUPPORTCOURIER_WIXL)
    add_custom_target(SupportCourier_msi ALL
        COMMAND "${CMAKE_SOURCE_DIR}/packaging/windows/make-msi.sh" "${supportcourier_deploy_dir}"
                "${PROJECT_VERSION}" "${CMAKE_SOURCE_DIR}/resources/windows/supportcourier.ico"
                "${supportcourier_msi}"
        DEPENDS SupportCourier_deploy "${CMAKE_SOURCE_DIR}/packaging/windows/supportcourier.wxs"
        COMMENT "Building ${supportcourier_msi}"
        VERBATIM)
else()
    message(STATUS "wixl not found: no installer (Debian package wixl)")
endif()

set(SUPPORTCOURIER_SERVICE_PROGRAM "" CACHE FILEPATH
    "A native supportcourier-service for the tests of the Windows program under Wine")
if(SUPPORTCOURIER_SERVICE_PROGRAM)
    enable_testing()
    add_subdirectory(tests/wine/program)
endif()
