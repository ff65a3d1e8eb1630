# Writes the English interface file as one C++ raw string literal, so the game carries the
# English texts without reading the file at run time. Run as: cmake -DIN=... -DOUT=... -P embed.cmake
file(READ ${IN} content)
string(FIND "${content}" ")zbirko\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the closing mark of the embedded string")
endif()
file(WRITE ${OUT}.tmp "R\"zbirko(${content})zbirko\"\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
