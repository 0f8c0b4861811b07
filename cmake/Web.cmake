# The browser build (emcmake, from scripts/web/setup.sh): the game becomes mindfold2.js and .wasm
# with its content and fonts packaged in mindfold2.data, started by our own page (index.html).
set(MF_WEB_DEPS "" CACHE PATH "The dependencies built for the browser (scripts/web/deps.sh)")
set(MF_WEB_FONTS "" CACHE PATH "The fonts cut down to the content's characters (scripts/web/subset_fonts.py)")
if(NOT EXISTS "${MF_WEB_DEPS}/.complete" OR NOT IS_DIRECTORY "${MF_WEB_FONTS}")
  message(FATAL_ERROR "The browser build needs MF_WEB_DEPS and MF_WEB_FONTS: build it with scripts/setup.sh web")
endif()

set_target_properties(mindfold2 PROPERTIES SUFFIX ".js")
# The names start with "$", which a shell would expand on the command line: they go in a file.
file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(mindfold2 PRIVATE
  -O2 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFETCH=1 -lidbfs.js
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${MF_WEB_FONTS}@/fonts")
# The packaged data changes with the content; a new file or an edit repackages it.
file(GLOB_RECURSE MF_WEB_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/* ${MF_WEB_FONTS}/*)
set_property(TARGET mindfold2 APPEND PROPERTY LINK_DEPENDS ${MF_WEB_DATA})

configure_file(${CMAKE_SOURCE_DIR}/app/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)

# The browser test's check of the sound decoder: the page's SDL_mixer on the shipped sounds, in a
# page of its own (tests/support/MixerFrameCount.*).
add_executable(mixer_frame_count ${CMAKE_SOURCE_DIR}/tests/support/MixerFrameCount.cpp)
set_target_properties(mixer_frame_count PROPERTIES SUFFIX ".js")
target_link_libraries(mixer_frame_count PRIVATE PkgConfig::SDL2)
target_link_options(mixer_frame_count PRIVATE -O2 -sENVIRONMENT=web -sEXIT_RUNTIME=1
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/Sounds@/Sounds")
file(GLOB MF_WEB_SOUNDS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/Sounds/*)
set_property(TARGET mixer_frame_count APPEND PROPERTY LINK_DEPENDS ${MF_WEB_SOUNDS})
configure_file(${CMAKE_SOURCE_DIR}/tests/support/MixerFrameCount.html ${CMAKE_BINARY_DIR}/mixer_frame_count.html
               COPYONLY)
