# Gives KivAP::KivAP, and KivAP::KivIRAIC and KivAP::KivBase, which it brings along.
include("${CMAKE_CURRENT_LIST_DIR}/KivAPTargets.cmake")
