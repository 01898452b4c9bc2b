# Compiler settings, and the functions that turn a folder into a library or a program.

# Battles must give the same numbers on every processor, so multiplications and additions are never fused.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(QT_NO_KEYWORDS)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Parsing Qt's headers is most of the build, so each kind of target shares one precompiled set.
function(add_header_set name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;HEADERS")
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "// Carries the precompiled headers.\n")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(rules_links Qt6::Core Qt6::Network Qt6::Sql mixer_headers PkgConfig::Sodium)
set(rules_headers <algorithm> <array> <coroutine> <functional> <map> <memory> <mutex> <optional> <unordered_map>
    <vector> <QDateTime> <QObject> <QString> <QStringList> <QUrl> <QVariant>)
set(screen_links ${rules_links} Qt6::Gui Qt6::Qml Qt6::Quick Qt6::Quick3D)
set(screen_headers ${rules_headers} <QAbstractListModel> <QColor> <QPointer> <QProperty> <QQmlEngine> <QQuickItem>)
add_header_set(rules_headers LINKS ${rules_links} HEADERS ${rules_headers})
add_header_set(screen_headers LINKS ${screen_links} HEADERS ${screen_headers})
add_header_set(rules_test_headers LINKS ${rules_links} GTest::gmock HEADERS ${rules_headers} <gmock/gmock.h>)
add_header_set(screen_test_headers LINKS ${screen_links} GTest::gmock HEADERS ${screen_headers} <gmock/gmock.h>)

function(use_header_set target set)
  target_link_libraries(${target} PUBLIC ${set})
  target_precompile_headers(${target} REUSE_FROM ${set})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  # moc's step watches only the files it has already seen. A new file brings us here, so have it look again.
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# Sets `result` to the sources below `folder`, less those below `ARGN`.
function(folder_sources result folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  foreach(excluded ${ARGN})
    list(FILTER files EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
  endforeach()
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# A floor that runs without a window.
function(add_rules_floor name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ON" "WITHOUT")
  folder_sources(files ${name} ${arg_WITHOUT})
  add_library(${name} STATIC ${files})
  use_header_set(${name} rules_headers)
  target_link_libraries(${name} PUBLIC ${arg_ON})
endfunction()

# A floor with templates. Its item classes register themselves, so every object file has to reach the program.
function(add_screen_floor name folder)
  folder_sources(files ${folder} ${ARGN})
  add_library(${name} OBJECT ${files})
  use_header_set(${name} screen_headers)
  target_link_libraries(game INTERFACE $<TARGET_OBJECTS:${name}>)
  add_dependencies(game ${name})
endfunction()
