# The engine never includes a game header.
file(GLOB_RECURSE files ${SRC}/engine/*.h ${SRC}/engine/*.cpp)
foreach(f ${files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(race|bike|menu|lobby|audio|ads|ui|scenes|game|dev)/")
  if(lines)
    message(FATAL_ERROR "${f} includes game code: ${lines}")
  endif()
endforeach()
