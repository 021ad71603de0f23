# Checks that the source folders include each other in one direction only, and prints the folder
# graph. Run as: cmake -DSOURCE_DIR=<checkout> -P tools/check_layers.cmake
#
# Each folder has a rank (docs/architecture.md); a file may include headers of its own folder and
# of folders with a lower rank, never of a folder of the same or a higher rank. The gameplay
# folders are named from gameplay/ ("bike/X.h"), the other layers from the checkout's top
# ("engine/...", "content/..."). Exit status is non-zero when any include goes against the order.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

# Rank of each folder, lowest first. Folders of one rank are peers: they include neither each
# other nor anything above them.
set(folder_ranks
    engine=0
    shared=1
    sound=2 ads=2
    props=3
    bike=4
    camera=5
    game=6
    progress=7
    menus=8
    replay=9
    online=10
    content=11
    app=12 server=12
    tests=13 bench=13 tools=13 fuzz=13)
set(gameplay_folders shared sound ads props bike camera game progress menus replay online)
set(top_folders engine content app server tests bench tools fuzz)
foreach(pair IN LISTS folder_ranks)
  string(REPLACE "=" ";" kv "${pair}")
  list(GET kv 0 folder)
  list(GET kv 1 value)
  set(rank_of_${folder} ${value})
endforeach()

# Folder of a source file, from its path relative to the checkout.
function(folder_of relative out)
  string(REGEX MATCH "^[^/]+" first "${relative}")
  if(first STREQUAL "gameplay")
    string(REGEX REPLACE "^gameplay/([^/]+)/.*" "\\1" second "${relative}")
    set(${out} "${second}" PARENT_SCOPE)
  else()
    set(${out} "${first}" PARENT_SCOPE)
  endif()
endfunction()

set(globs "")
foreach(folder IN LISTS top_folders)
  list(APPEND globs "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
endforeach()
foreach(folder IN LISTS gameplay_folders)
  list(APPEND globs "${SOURCE_DIR}/gameplay/${folder}/*.h" "${SOURCE_DIR}/gameplay/${folder}/*.cpp")
endforeach()
file(GLOB_RECURSE sources ${globs})
list(FILTER sources EXCLUDE REGEX "/corpus/")

set(edges "")
set(violations "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
  folder_of("${relative}" from)
  get_filename_component(source_dir "${source}" DIRECTORY)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    # Where the compiler finds it: beside the file, from gameplay/, from the top, from tests/.
    set(to "")
    if(EXISTS "${source_dir}/${header}")
      set(to "${from}")
    elseif(EXISTS "${SOURCE_DIR}/gameplay/${header}")
      string(REGEX MATCH "^[^/]+" to "${header}")
    elseif(EXISTS "${SOURCE_DIR}/${header}")
      string(REGEX MATCH "^[^/]+" to "${header}")
    elseif(from STREQUAL "tests" AND EXISTS "${SOURCE_DIR}/tests/${header}")
      set(to "tests")
    endif()
    if(to STREQUAL "" OR NOT DEFINED rank_of_${to} OR to STREQUAL from)
      continue()
    endif()
    set(edge "${from}__${to}")
    if(NOT DEFINED count_${edge})
      set(count_${edge} 0)
      list(APPEND edges "${edge}")
    endif()
    math(EXPR count_${edge} "${count_${edge}} + 1")
    if(NOT rank_of_${to} LESS rank_of_${from})
      list(APPEND violations "${relative}: #include \"${header}\" (${from} may not include ${to})")
    endif()
  endforeach()
endforeach()

# The graph: one line per pair of folders, with the include counts both ways.
message("Folder include graph (includes from -> to, and back):")
list(SORT edges)
foreach(edge IN LISTS edges)
  string(REPLACE "__" ";" parts "${edge}")
  list(GET parts 0 from)
  list(GET parts 1 to)
  set(back 0)
  if(DEFINED count_${to}__${from})
    set(back ${count_${to}__${from}})
  endif()
  if(rank_of_${from} LESS rank_of_${to} AND back GREATER 0)
    continue()  # printed from the other end
  endif()
  string(LENGTH "${from}" from_length)
  string(LENGTH "${to}" to_length)
  math(EXPR from_pad "10 - ${from_length}")
  math(EXPR to_pad "10 - ${to_length}")
  string(REPEAT " " ${from_pad} from_spaces)
  string(REPEAT " " ${to_pad} to_spaces)
  message("  ${from}${from_spaces}-> ${to}${to_spaces}${count_${edge}}   back ${back}")
endforeach()

list(LENGTH violations violation_count)
if(violation_count GREATER 0)
  message("")
  message("Includes against the folder order (docs/architecture.md):")
  foreach(violation IN LISTS violations)
    message("  ${violation}")
  endforeach()
  message(FATAL_ERROR "${violation_count} include(s) against the folder order")
endif()
message("No include goes against the folder order.")
