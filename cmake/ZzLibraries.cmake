# Library layout helpers.
#
# A folder's top level is a core library (zz_<name>): it never links Qt, so a
# Qt include there fails to compile. Its gui/ sub-folder is a separate library
# (zz_<name>_gui) that links Qt 6. Headers are included by their path from the
# source root ("platform/grid/GridModel.h"), so libraries need not declare each
# other; the executable and the test programs link every core library in one
# link group, which resolves references between them in any order.

set(ZZ_CORE_LIBS "" CACHE INTERNAL "")
set(ZZ_GUI_LIBS "" CACHE INTERNAL "")

function(zz_target_name folder out)
  string(REPLACE "/" "_" name "${folder}")
  string(REPLACE "platform_" "" name "${name}")
  string(REPLACE "engines_" "" name "${name}")
  set(${out} "zz_${name}" PARENT_SCOPE)
endfunction()

# Dependencies every core library may use (all Qt-free).
add_library(zz_core_deps INTERFACE)
target_include_directories(zz_core_deps INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(zz_core_deps INTERFACE
  muparser::muparser nlohmann_json::nlohmann_json
  PkgConfig::XLSXWRITER PkgConfig::FREEXL PkgConfig::LIBZIP PkgConfig::CRYPTOPP
  ${PUGIXML_LIBRARY} Threads::Threads)
target_compile_definitions(zz_core_deps INTERFACE ZZ_VERSION_TEXT="${PROJECT_VERSION}")

add_library(zz_gui_deps INTERFACE)
target_link_libraries(zz_gui_deps INTERFACE zz_core_deps Qt6::Widgets Qt6::Charts)

function(zz_add_core_library target)
  # Usage: zz_add_core_library(target SOURCES ...)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_link_libraries(${target} PUBLIC zz_core_deps)
endfunction()

function(zz_add_folder folder)
  set(dir ${PROJECT_SOURCE_DIR}/${folder})
  if(NOT EXISTS ${dir})
    return()
  endif()
  zz_target_name(${folder} target)
  file(GLOB core_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(core_sources)
    zz_add_core_library(${target} SOURCES ${core_sources})
    set(ZZ_CORE_LIBS ${ZZ_CORE_LIBS} ${target} CACHE INTERNAL "")
  endif()
  file(GLOB gui_sources CONFIGURE_DEPENDS ${dir}/gui/*.cpp ${dir}/gui/*.h ${dir}/gui/*.qrc ${dir}/gui/resources/*.qrc)
  if(gui_sources)
    add_library(${target}_gui STATIC ${gui_sources})
    # zz_all_core is defined once every folder is known; linking it here puts
    # the core libraries after the Qt ones on every link line.
    target_link_libraries(${target}_gui PUBLIC zz_gui_deps zz_all_core)
    set_target_properties(${target}_gui PROPERTIES AUTOMOC ON AUTORCC ON)
    set(ZZ_GUI_LIBS ${ZZ_GUI_LIBS} ${target}_gui CACHE INTERNAL "")
  endif()
endfunction()

function(zz_finish_libraries)
  add_library(zz_all_core INTERFACE)
  if(ZZ_CORE_LIBS)
    string(JOIN "," core_list ${ZZ_CORE_LIBS})
    target_link_libraries(zz_all_core INTERFACE "$<LINK_GROUP:RESCAN,${core_list}>")
  endif()
  target_link_libraries(zz_all_core INTERFACE zz_core_deps)
  add_library(zz_all_gui INTERFACE)
  if(ZZ_GUI_LIBS)
    string(JOIN "," gui_list ${ZZ_GUI_LIBS})
    target_link_libraries(zz_all_gui INTERFACE "$<LINK_GROUP:RESCAN,${gui_list}>")
  endif()
  target_link_libraries(zz_all_gui INTERFACE zz_all_core zz_gui_deps)
endfunction()

