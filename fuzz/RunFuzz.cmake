# One fuzz run as a test: cmake -DFUZZER=exe -DSEEDS=dir -DWORK=dir [-DOPTIONS=a;b] -P RunFuzz.cmake
# Runs the fuzzer for LUMORA_FUZZ_SECONDS (environment, default 3) from the seeds and a
# corpus of its own in WORK (kept between runs only when LUMORA_FUZZ_SECONDS is set);
# inputs that break a promise or crash land in WORK/findings.
if(DEFINED ENV{LUMORA_FUZZ_SECONDS})
  set(seconds "$ENV{LUMORA_FUZZ_SECONDS}")
else()
  set(seconds 3)
  file(REMOVE_RECURSE "${WORK}/corpus")
endif()
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/findings")
execute_process(
  COMMAND "${FUZZER}" ${OPTIONS} -max_total_time=${seconds} -timeout=10 -rss_limit_mb=2048
          -print_final_stats=1 -artifact_prefix=${WORK}/findings/
          "${WORK}/corpus" "${SEEDS}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a fault (exit ${rc}); the input is in ${WORK}/findings")
endif()
