# kolvaro-calc on 10,000 sample files in one call; target at least 20,000 samples/s. The
# samples start from the tests' eight-row sample (tests/support, named from the root that
# Kolvaro::Calc publishes).
add_executable(kolvaro_cli_bench ${CMAKE_CURRENT_LIST_DIR}/CliBench.cpp)
target_link_libraries(kolvaro_cli_bench PRIVATE Kolvaro::Calc Kolvaro::Warnings benchmark::benchmark_main)
add_dependencies(kolvaro_cli_bench kolvaro-calc)
target_compile_definitions(kolvaro_cli_bench PRIVATE
  KOLVARO_CALC_EXECUTABLE="$<TARGET_FILE:kolvaro-calc>")
