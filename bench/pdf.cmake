# The bare Qt program the report's and the summaries' PDF figures are measured against, and
# the words it draws (bench/pdf/*.txt: the words, faces and sizes of the eight-row sample's
# ten-page report and of its summary). bench/measure-pdf-ratios runs it against kolvaro-calc.
add_executable(kolvaro_bare_pdf ${CMAKE_CURRENT_LIST_DIR}/BarePdf.cpp)
target_link_libraries(kolvaro_bare_pdf PRIVATE Qt6::Gui Kolvaro::Warnings)
