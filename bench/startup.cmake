# Start-up: the window's first paint and one kolvaro-calc run, each beside its bare Qt floor.
add_executable(kolvaro_bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/BareWindow.cpp)
target_link_libraries(kolvaro_bench_bare_window PRIVATE Qt6::Widgets Kolvaro::Warnings)
add_executable(kolvaro_bench_empty_qt ${CMAKE_CURRENT_LIST_DIR}/EmptyQtProgram.cpp)
target_link_libraries(kolvaro_bench_empty_qt PRIVATE Qt6::Gui Kolvaro::Warnings)
add_library(kolvaro_first_paint_exit MODULE ${CMAKE_CURRENT_LIST_DIR}/FirstPaintExit.cpp)
target_link_libraries(kolvaro_first_paint_exit PRIVATE Kolvaro::Warnings)

add_executable(kolvaro_startup_bench ${CMAKE_CURRENT_LIST_DIR}/StartupBench.cpp)
target_link_libraries(kolvaro_startup_bench PRIVATE Kolvaro::Warnings benchmark::benchmark_main)
add_dependencies(kolvaro_startup_bench kolvaro kolvaro-calc kolvaro_bench_bare_window
  kolvaro_bench_empty_qt kolvaro_first_paint_exit)
target_compile_definitions(kolvaro_startup_bench PRIVATE
  KOLVARO_EXECUTABLE="$<TARGET_FILE:kolvaro>"
  KOLVARO_CALC_EXECUTABLE="$<TARGET_FILE:kolvaro-calc>"
  KOLVARO_BARE_WINDOW="$<TARGET_FILE:kolvaro_bench_bare_window>"
  KOLVARO_EMPTY_QT_PROGRAM="$<TARGET_FILE:kolvaro_bench_empty_qt>"
  KOLVARO_FIRST_PAINT_EXIT="$<TARGET_FILE:kolvaro_first_paint_exit>"
  KOLVARO_SAMPLE_FILE="${PROJECT_SOURCE_DIR}/examples/eight-row-sample.csv")
