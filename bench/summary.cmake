# Writing the summary page as a PDF and the curve as a PNG.
add_executable(kolvaro_summary_bench ${CMAKE_CURRENT_LIST_DIR}/SummaryBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OffscreenBenchMain.cpp)
target_link_libraries(kolvaro_summary_bench PRIVATE
  Kolvaro::Summary Kolvaro::ChartPainter Kolvaro::Chart Kolvaro::Calc Qt6::Gui Kolvaro::Warnings
  benchmark::benchmark)
