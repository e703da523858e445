# Turns one table file into a C++ source that holds its text (run with cmake -P).
# In: IN (data file), OUT (generated .cpp), SYMBOL (C++ identifier).
# The array is named after the symbol: a unity build compiles several of these files as one.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REPEAT "[0-9a-f][0-9a-f]" 16 sixteen)
string(REGEX REPLACE "(${sixteen})" "\\1\n    " hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
get_filename_component(name "${IN}" NAME)
file(WRITE "${OUT}.tmp"
"// generated from data/law/${name} at build time; do not edit.\n"
"#include <string_view>\n\n"
"namespace law::internal {\n\n"
"namespace {\n"
"constexpr char ${SYMBOL}Data[] = {\n    ${bytes}'\\0'};\n"
"}  // namespace\n\n"
"extern const std::string_view ${SYMBOL};\n"
"constexpr std::string_view ${SYMBOL}(${SYMBOL}Data, ${size});\n\n"
"}  // namespace law::internal\n")
file(RENAME "${OUT}.tmp" "${OUT}")
