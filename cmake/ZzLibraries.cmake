# Library layout, read from cmake/FolderLayers.txt.
#
# A folder's top level is a core library (zz_<folder>, slashes as
# underscores): it never links Qt, so a Qt include there fails to compile. Its
# gui/ sub-folder is a separate library (zz_<folder>_gui) that links Qt 6.
# Headers are included by their path from the source root
# ("platform/grid/GridModel.h"). Each library links the libraries of the
# folders the table says it uses, so the link lines follow the layers and a
# circle between folders cannot link.

function(zz_target_name folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} "zz_${name}" PARENT_SCOPE)
endfunction()

# Dependencies every core library may use (all Qt-free).
add_library(zz_core_deps INTERFACE)
target_include_directories(zz_core_deps INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(zz_core_deps INTERFACE
  muparser::muparser nlohmann_json::nlohmann_json
  PkgConfig::XLSXWRITER PkgConfig::FREEXL PkgConfig::LIBZIP
  ${PUGIXML_LIBRARY} ZLIB::ZLIB Threads::Threads)
target_compile_definitions(zz_core_deps INTERFACE ZZ_VERSION_TEXT="${PROJECT_VERSION}")

add_library(zz_gui_deps INTERFACE)
target_link_libraries(zz_gui_deps INTERFACE zz_core_deps Qt6::Widgets Qt6::Charts Qt6::PrintSupport)

function(zz_add_core_library target)
  # Usage: zz_add_core_library(target SOURCES ...)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_link_libraries(${target} PUBLIC zz_core_deps)
endfunction()

# Reads the table into ZZ_FOLDERS (lowest layer first) and ZZ_USES_<target>.
function(zz_read_folder_layers)
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/FolderLayers.txt lines)
  set(folders "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(POP_FRONT fields layer folder)
    list(APPEND folders ${folder})
    zz_target_name(${folder} target)
    set(ZZ_USES_${target} "${fields}" CACHE INTERNAL "")
  endforeach()
  set(ZZ_FOLDERS "${folders}" CACHE INTERNAL "")
endfunction()

# The folders a folder reaches through its uses, directly or not.
function(zz_folder_closure folder out)
  set(result "")
  set(pending ${folder})
  while(pending)
    list(POP_FRONT pending current)
    zz_target_name(${current} target)
    foreach(used IN LISTS ZZ_USES_${target})
      if(NOT used IN_LIST result)
        list(APPEND result ${used})
        list(APPEND pending ${used})
      endif()
    endforeach()
  endwhile()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(zz_add_folder folder)
  set(dir ${PROJECT_SOURCE_DIR}/${folder})
  zz_target_name(${folder} target)
  file(GLOB core_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(core_sources)
    zz_add_core_library(${target} SOURCES ${core_sources})
  else()
    # A folder with headers only (or none yet) still carries its uses.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE zz_core_deps)
  endif()
  file(GLOB gui_sources CONFIGURE_DEPENDS ${dir}/gui/*.cpp ${dir}/gui/*.h ${dir}/gui/*.qrc ${dir}/gui/resources/*.qrc)
  if(gui_sources)
    add_library(${target}_gui STATIC ${gui_sources})
    target_link_libraries(${target}_gui PUBLIC ${target} zz_gui_deps)
    set_target_properties(${target}_gui PROPERTIES AUTOMOC ON AUTORCC ON)
  endif()
endfunction()

# Links each library to the libraries of the folders it uses; called once
# every folder's libraries exist.
function(zz_link_folders)
  foreach(folder IN LISTS ZZ_FOLDERS)
    zz_target_name(${folder} target)
    set(used_targets "")
    foreach(used IN LISTS ZZ_USES_${target})
      zz_target_name(${used} used_target)
      list(APPEND used_targets ${used_target})
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      target_link_libraries(${target} INTERFACE ${used_targets})
    else()
      target_link_libraries(${target} PUBLIC ${used_targets})
    endif()
    if(TARGET ${target}_gui)
      zz_folder_closure(${folder} reached)
      foreach(used IN LISTS reached)
        zz_target_name(${used} used_target)
        if(TARGET ${used_target}_gui)
          target_link_libraries(${target}_gui PUBLIC ${used_target}_gui)
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

# The library a test or benchmark of `folder` (a path under tests/ or bench/,
# "engines/surveys" or "input/gui") links: the folder's own.
function(zz_library_of_path rel out)
  set(gui OFF)
  if(rel MATCHES "(^|/)gui$")
    set(gui ON)
    string(REGEX REPLACE "/?gui$" "" rel "${rel}")
  endif()
  zz_target_name("${rel}" target)
  if(gui)
    set(target ${target}_gui)
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "tests or benchmarks in '${rel}' mirror no library of cmake/FolderLayers.txt")
  endif()
  set(${out} ${target} PARENT_SCOPE)
endfunction()
