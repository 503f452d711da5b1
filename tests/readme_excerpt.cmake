# README.md shows the marked part of an example source as a C++ code block: the block must be the
# source's text as it stands, so that the README cannot show code that no longer builds.
#
# Variables: README, SOURCE.

file(READ ${SOURCE} source)
set(begin "// --- shown in README.md from here ---\n")
set(end "// --- to here ---\n")
string(FIND "${source}" "${begin}" at)
string(FIND "${source}" "${end}" to)
if(at EQUAL -1 OR to EQUAL -1 OR to LESS at)
  message(FATAL_ERROR "${SOURCE} lacks the marker lines '${begin}' and '${end}'")
endif()
string(LENGTH "${begin}" beginLength)
math(EXPR at "${at} + ${beginLength}")
math(EXPR length "${to} - ${at}")
string(SUBSTRING "${source}" ${at} ${length} excerpt)

file(READ ${README} readme)
string(FIND "${readme}" "```cpp\n${excerpt}```\n" found)
if(found EQUAL -1)
  message(FATAL_ERROR "README.md has no C++ code block equal to the marked part of ${SOURCE}: copy that part "
                      "into the README's block again.\n--- the marked part ---\n${excerpt}")
endif()
