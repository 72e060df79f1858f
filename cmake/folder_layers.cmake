# The folders of src/ depend one way: a file includes files of its own folder and of the folders
# of lower layers only, so that no folder reaches one above it and no cycle can form. Run by CTest:
#   cmake -DSOURCE_DIR=<the folder holding the source folders> -P cmake/folder_layers.cmake
# Every include that breaks the rule, and every folder without a layer, is one line of the
# failure, naming the file and what it includes.

cmake_minimum_required(VERSION 3.22)

# From the bottom up; the folders of one layer do not include each other.
set(LAYERS
  "platform"
  "core,art"
  "ads,canvas,tools"
  "level,frontend"
  "scenes"
  "autoplay"
  "app,icon,sheet")

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "SOURCE_DIR '${SOURCE_DIR}' is not a folder")
endif()

set(rank 0)
foreach(layer IN LISTS LAYERS)
  string(REPLACE "," ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(rank_${folder} ${rank})
    string(REPLACE "," ", " layer_${folder} "${layer}")
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

set(problems "")
set(checked 0)
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT files)
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" own "${file}")
  if(NOT DEFINED rank_${own})
    if(NOT own IN_LIST unplaced)
      list(APPEND unplaced "${own}")
      list(APPEND problems "folder ${own}/ has no layer: add it to LAYERS in cmake/folder_layers.cmake")
    endif()
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
    string(REGEX MATCH "^[^/]+" target "${included}")
    if(target STREQUAL own OR NOT IS_DIRECTORY "${SOURCE_DIR}/${target}")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    if(NOT DEFINED rank_${target})
      continue()  # reported once, as a folder without a layer
    endif()
    if(NOT rank_${target} LESS rank_${own})
      list(APPEND problems
           "${file} includes \"${included}\": ${own}/ is in layer ${rank_${own}} (${layer_${own}}), ${target}/ in layer ${rank_${target}} (${layer_${target}})")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "A folder includes only the layers below its own (cmake/folder_layers.cmake):\n${text}")
endif()
list(LENGTH files count)
message(STATUS "${count} files, ${checked} includes across folders, each into a lower layer")
