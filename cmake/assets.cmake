# The programs look for their files in ../share, seen from the folder they stand in.
set(share ${PROJECT_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${share}/fonts)
foreach(entry art sounds.txt)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${share}/${entry} SYMBOLIC)
endforeach()

foreach(font LeagueSpartan-Black Dosis-ExtraBold Dosis-SemiBold)
  find_file(FONT_${font} ${font}.otf REQUIRED
    PATHS /usr/share/fonts/opentype PATH_SUFFIXES league-spartan dosis)
  file(COPY ${FONT_${font}} DESTINATION ${share}/fonts)
endforeach()
