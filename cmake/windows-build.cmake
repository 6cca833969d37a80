# The Windows edition, cross-built: kivcore, kiv.exe, kivreplay.exe and the two registry tools, linked
# statically against the libraries scripts/windows-deps.sh built into KIV_WINDOWS_PREFIX.
if(NOT KIV_WINDOWS_PREFIX OR NOT EXISTS ${KIV_WINDOWS_PREFIX}/lib/liballeg.a)
  message(FATAL_ERROR "KIV_WINDOWS_PREFIX must name the prefix scripts/windows-deps.sh built")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(prefix_lib ${KIV_WINDOWS_PREFIX}/lib)

# The engine from the same sources as the Linux game; only the platform seam's files differ.
file(GLOB_RECURSE KIVCORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(REMOVE_ITEM KIVCORE_SOURCES ${CMAKE_SOURCE_DIR}/src/main.cpp)
list(FILTER KIVCORE_SOURCES EXCLUDE REGEX "/src/platform/[^/]+\\.cpp$")
file(GLOB KIV_PLATFORM_SHARED CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
foreach(file ${KIV_PLATFORM_SHARED})
  get_filename_component(name ${file} NAME)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/platform/win32/${name})
    list(APPEND KIVCORE_SOURCES ${file})  # no Windows side of its own: the file serves both
  endif()
endforeach()
add_library(kivcore STATIC ${KIVCORE_SOURCES})
target_include_directories(kivcore PUBLIC ${CMAKE_SOURCE_DIR}/src ${KIV_WINDOWS_PREFIX}/include)
target_compile_definitions(kivcore PUBLIC ALLEGRO_STATICLINK)
# Static C and C++ runtimes: the zip needs no DLLs beside the programs. The library keeps pointers in
# 32-bit integers in a few places, so addresses stay below 4 GiB (no high-entropy address space).
target_link_options(kivcore PUBLIC -static -Wl,--disable-high-entropy-va)
target_link_libraries(kivcore PUBLIC ${prefix_lib}/libaldmb.a ${prefix_lib}/libdumb.a ${prefix_lib}/liballeg.a
                      ${prefix_lib}/libpng16.a ${prefix_lib}/libz.a
                      gdi32 comdlg32 ole32 dinput ddraw dxguid winmm dsound wininet)

# The game's icon, resource 101, drawn at build time like the registry tools' icons.
set(KIV_GAME_ICON ${CMAKE_BINARY_DIR}/kiv.ico)
add_custom_command(OUTPUT ${KIV_GAME_ICON}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/patchers/make_icon.py game ${KIV_GAME_ICON}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/patchers/make_icon.py
  COMMENT "Drawing kiv.ico" VERBATIM)
set(KIV_GAME_RC ${CMAKE_BINARY_DIR}/kiv.rc)
file(WRITE ${KIV_GAME_RC} "101 ICON \"${KIV_GAME_ICON}\"\n")
set_source_files_properties(${KIV_GAME_RC} PROPERTIES OBJECT_DEPENDS ${KIV_GAME_ICON})

# A GUI program through the library's Windows entry: no console window.
add_executable(kiv WIN32 ${CMAKE_SOURCE_DIR}/src/main.cpp ${KIV_GAME_RC})
target_link_libraries(kiv PRIVATE kivcore)
# Linked stripped: stripping afterwards would write a new time stamp over the one set below.
target_link_options(kiv PRIVATE -s -Wl,--no-insert-timestamp)

# The link time stamp colorfix registers, written into the header and checked against colorfix's value.
set(KIV_STAMP_TOOL ${CMAKE_SOURCE_DIR}/cmake/pe_stamp.py)
set(KIV_EDITION_STAMPS ${CMAKE_SOURCE_DIR}/tools/patchers/edition_stamps.h)
add_custom_command(TARGET kiv POST_BUILD
  COMMAND ${Python3_EXECUTABLE} ${KIV_STAMP_TOOL} stamp $<TARGET_FILE:kiv> ${KIV_EDITION_STAMPS} kMainEditionStamp
  COMMENT "Stamping kiv.exe with colorfix's ID" VERBATIM)

add_subdirectory(${CMAKE_SOURCE_DIR}/tools/kivreplay ${CMAKE_BINARY_DIR}/tools/kivreplay)
add_subdirectory(${CMAKE_SOURCE_DIR}/tools/patchers ${CMAKE_BINARY_DIR}/tools/patchers)
add_subdirectory(${CMAKE_SOURCE_DIR}/tools/blankfix ${CMAKE_BINARY_DIR}/tools/blankfix)
add_subdirectory(${CMAKE_SOURCE_DIR}/tools/colorfix ${CMAKE_BINARY_DIR}/tools/colorfix)

# The web client alone, for the tests of its Windows side under wine.
add_executable(kivhttpget ${CMAKE_SOURCE_DIR}/tests/windows/http_get.cpp)
target_link_libraries(kivhttpget PRIVATE kivcore)
