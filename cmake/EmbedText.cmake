# cmake -DIN=file -DOUT=file.inc -P EmbedText.cmake
# Writes IN's text as the body of a raw string literal, to be #included
# between R"embedded( and )embedded".
file(READ ${IN} text)
string(FIND "${text}" ")embedded\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the raw-string delimiter")
endif()
file(WRITE ${OUT}.tmp "R\"embedded(${text})embedded\"\n")
file(RENAME ${OUT}.tmp ${OUT})
