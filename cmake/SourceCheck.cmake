# Every source of the project's libraries compiles on its own. The unity
# build joins the sources of a library into a few files, so a source that
# does not include what it uses still builds there when an earlier source of
# the same unity file included it first; the day the files are grouped
# differently (a source added, or a build without the unity option) it fails.
# So each library gets a twin object library over the same sources with the
# unity option off: same include folders, definitions and options, compiled
# without optimisation or debug information since nothing of it is linked.
# The twins are ordinary build targets of the ZZ_SOURCE_CHECK build, which CI
# runs (scripts/build.sh turns it on when CI is set): they compile in
# parallel with the rest, and ccache keeps their results for the next run.

function(zz_add_source_check)
  set(checks "")
  foreach(folder IN LISTS ZZ_FOLDERS)
    zz_target_name(${folder} target)
    foreach(library ${target} ${target}_gui)
      if(NOT TARGET ${library})
        continue()
      endif()
      get_target_property(type ${library} TYPE)
      if(NOT type STREQUAL "STATIC_LIBRARY")
        continue()
      endif()
      get_target_property(sources ${library} SOURCES)
      list(FILTER sources INCLUDE REGEX "\\.cpp$")
      if(NOT sources)
        continue()
      endif()
      set(check ${library}_standalone)
      add_library(${check} OBJECT ${sources})
      # The library's own usage requirements and its private settings.
      target_link_libraries(${check} PRIVATE ${library})
      target_include_directories(${check} PRIVATE $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
      target_compile_definitions(${check} PRIVATE $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
      target_compile_options(${check} PRIVATE $<TARGET_PROPERTY:${library},COMPILE_OPTIONS> -O0 -g0)
      set_target_properties(${check} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
      list(APPEND checks ${check})
    endforeach()
  endforeach()
  add_custom_target(zz_source_check ALL DEPENDS ${checks})
endfunction()
