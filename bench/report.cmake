# Writing the report as a PDF through the painter surface.
add_executable(kolvaro_report_bench ${CMAKE_CURRENT_LIST_DIR}/ReportBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OffscreenBenchMain.cpp)
target_link_libraries(kolvaro_report_bench PRIVATE
  Kolvaro::Report Kolvaro::Pictures Kolvaro::Calc Qt6::Gui Kolvaro::Warnings benchmark::benchmark)
