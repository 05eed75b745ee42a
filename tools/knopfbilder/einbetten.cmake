# Writes every bitmap of a folder into a C++ source, so that the program carries
# its button pictures in itself:
#   cmake -DORDNER=BILDER -DZIEL=Knopfbilddaten.cpp -P einbetten.cmake
# Each file becomes one entry of U_EImage::Knopfbilddateien (help/Knopfbilddaten.h),
# named after the file without ".bmp", in the order of the names (GLOB sorts).
file(GLOB bilder RELATIVE ${ORDNER} ${ORDNER}/*.bmp)
if(NOT bilder)
  message(FATAL_ERROR "einbetten.cmake: keine Bilder in ${ORDNER}")
endif()

# 64 bytes to a line, each written as \xNN: the literal holds zero bytes, so its
# length is given beside it.
set(zeile "................................................................")
set(eintraege "")
foreach(bild ${bilder})
  file(READ ${ORDNER}/${bild} bytes HEX)
  file(SIZE ${ORDNER}/${bild} groesse)
  string(REGEX REPLACE "\\.bmp$" "" name ${bild})
  string(REGEX REPLACE "(${zeile}${zeile})" "\\1\n" bytes "${bytes}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" bytes "${bytes}")
  string(REPLACE "\n" "\"\n      \"" bytes "${bytes}")
  string(APPEND eintraege "    {\"${name}\",\n     {\"${bytes}\",\n      ${groesse}}},\n")
endforeach()

file(WRITE ${ZIEL} "// Made by the build (tools/knopfbilder/einbetten.cmake); not to be edited.
#include \"help/Knopfbilddaten.h\"

namespace {

constexpr U_EImage::Knopfbilddatei Dateien[] = {
${eintraege}};

}  // namespace

const std::span<const U_EImage::Knopfbilddatei> U_EImage::Knopfbilddateien{Dateien};
")
