# Installs the build, moves the installation, and builds and runs the consumer against it.
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGV} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(work ${BUILD}/tests/package)
file(REMOVE_RECURSE ${work})
run(${CMAKE_COMMAND} --install ${BUILD} --config ${CONFIG} --prefix ${work}/installed OUTPUT_QUIET)
file(RENAME ${work}/installed ${work}/moved)

# The programs go to bin/, where Windows finds the DLLs.
run(${CMAKE_COMMAND} -S ${CONSUMER} -B ${work}/build -G ${GENERATOR}
  -DCMAKE_PREFIX_PATH=${work}/moved
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=$<1:${work}/moved/bin>
  -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
  -DCMAKE_CXX_COMPILER=${COMPILER}
  -DCMAKE_CXX_FLAGS=${FLAGS})
run(${CMAKE_COMMAND} --build ${work}/build --config ${CONFIG})
run(${EMULATOR} ${work}/moved/bin/consumer${SUFFIX})
run(${EMULATOR} ${work}/moved/bin/by_name_only${SUFFIX})
