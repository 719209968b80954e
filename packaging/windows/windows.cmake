# The Windows program: the windows' code over the Win32 adapter, one static
# .exe that needs no library of its own, and a zip for users.
enable_language(RC)

# The linker stamps the .exe with the time it is linked, unless told the
# release's (its PE header's time stamp, and the checksum that follows).
set(release_time ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VORNA_RELEASE_EPOCH})
set(CMAKE_C_LINKER_LAUNCHER ${release_time})
set(CMAKE_CXX_LINKER_LAUNCHER ${release_time})

configure_file(packaging/windows/vorna.manifest.in vorna.manifest @ONLY)
configure_file(packaging/windows/vorna.rc.in vorna.rc @ONLY)

# The credit line names the tool it was written with, the compiler, by its
# major version: Debian's MinGW build reports no other.
string(REGEX MATCH "^[0-9]+" gcc_version "${CMAKE_CXX_COMPILER_VERSION}")

set(windows_sources
  ${program_sources}
  src/forms/win32/accessible.cpp
  src/forms/win32/builder.cpp
  src/forms/win32/early.cpp
  src/forms/win32/faces.cpp
  src/forms/win32/fatal.cpp
  src/forms/win32/keyboard.cpp
  src/forms/win32/layout.cpp
  src/forms/win32/procedures.cpp
  src/forms/win32/text.cpp
  src/forms/win32/timers.cpp
  src/forms/win32/toolkit.cpp
  ${CMAKE_CURRENT_BINARY_DIR}/vorna.rc
)
set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/vorna.rc APPEND PROPERTY OBJECT_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/forms/win32/resources.h ${CMAKE_CURRENT_BINARY_DIR}/vorna.manifest ${own_faces}
  ${CMAKE_SOURCE_DIR}/resources/vorna.ico ${CMAKE_SOURCE_DIR}/resources/about.ico ${CMAKE_SOURCE_DIR}/resources/portrait.bmp)

# The windows' code over the adapter, built once: the program and the test
# programs are linked from the same objects.
add_library(vorna_windows OBJECT ${windows_sources})
target_include_directories(vorna_windows PUBLIC src)
target_compile_definitions(vorna_windows PUBLIC
  VORNA_INTERNAL_NAME="${PROJECT_NAME}"
  VORNA_PRODUCT_NAME="${VORNA_PRODUCT_NAME}"
  VORNA_TOOLKIT="GCC ${gcc_version}"
  UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00 WINVER=0x0A00
)
# The protections the Debian build has, as far as MinGW has them: a guarded
# stack and checked copies (ASLR, high-entropy ASLR and NX are its linker's
# defaults).
target_compile_options(vorna_windows PUBLIC -fstack-protector-strong)
target_compile_definitions(vorna_windows PUBLIC _FORTIFY_SOURCE=2)
# One file: the C and C++ libraries linked in. The header says Windows 10, the
# oldest the program runs on: it calls what Windows has only since 10 (1607),
# GetDpiForSystem and AdjustWindowRectExForDpi among them.
target_link_options(vorna_windows PUBLIC -static -static-libgcc -static-libstdc++ -fstack-protector-strong -s
  -Wl,--major-os-version,10,--minor-os-version,0,--major-subsystem-version,10,--minor-subsystem-version,0)
target_link_libraries(vorna_windows PUBLIC user32 gdi32 comctl32)

add_executable(vorna WIN32 src/reminder/main.cpp)
target_link_libraries(vorna PRIVATE vorna_windows)

# What a Windows user downloads.
set(zip vorna-${VORNA_DISPLAY_VERSION}-windows-x64.zip)
configure_file(packaging/windows/README.txt.in zip/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(LICENSE zip/LICENSE.txt NEWLINE_STYLE CRLF)
configure_file(${VORNA_FONT_LICENCE} zip/FONTS-LICENCE.txt NEWLINE_STYLE CRLF)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(OUTPUT ${zip}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/packaging/windows/pack-zip.py ${zip} ${VORNA_RELEASE_EPOCH}
          $<TARGET_FILE:vorna> zip/README.txt zip/LICENSE.txt zip/FONTS-LICENCE.txt
  DEPENDS vorna ${CMAKE_SOURCE_DIR}/packaging/windows/pack-zip.py ${CMAKE_CURRENT_BINARY_DIR}/zip/README.txt
  COMMENT "Packing ${zip}")
add_custom_target(windows_zip ALL DEPENDS ${zip})

# What the end-to-end tests ask Windows through under Wine, the floor of
# Wine's timers, and the bench's floor for a Win32 window.
if(BUILD_TESTING)
  add_executable(winprobe tests/e2e/winprobe.c)
  target_link_options(winprobe PRIVATE -static -s)
  target_link_libraries(winprobe PRIVATE oleacc ole32 oleaut32)
  add_executable(winsleeper tests/e2e/winsleeper.c)
  target_link_options(winsleeper PRIVATE -static -s)
  add_executable(relayout tests/win32/relayout.cpp)
  target_link_libraries(relayout PRIVATE vorna_windows)
  add_executable(queued_tick tests/win32/queued_tick.cpp)
  target_link_libraries(queued_tick PRIVATE vorna_windows)
  add_executable(adapter_rules tests/adapter/rules.cpp)
  target_link_libraries(adapter_rules PRIVATE vorna_windows)
  # Someone else's oleacc.dll, in a folder of its own: planted beside a copy
  # of vorna.exe, not the one the other tests run.
  add_library(planted_dll SHARED tests/e2e/planted_dll.c)
  set_target_properties(planted_dll PROPERTIES OUTPUT_NAME oleacc PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/planted)
  target_link_options(planted_dll PRIVATE -static -s)
  add_executable(bare_win32 WIN32 bench/bare_win32.c)
  target_link_options(bare_win32 PRIVATE -static -s)
endif()
