# The layer order, lowest first: each layer with the layers it may include directly. A layer may include
# everything below the layers it names; nothing else. ARCHITECTURE.md explains the order. Used by the build
# (include roots and links) and by cmake/CheckLayers.cmake (the include check run by CTest).
set(SOLWEND_LAYER_TABLE
  "engine/core:"
  "engine/input: engine/core"
  "engine/ui: engine/input"
  "engine/render: engine/ui"
  "engine/audio: engine/core"
  "foundation: engine/core"
  "model: foundation"
  "saves: model"
  "actions: model"
  "flow: actions saves"
  "app: flow engine/render engine/audio"
  "online/protocol: foundation"
  "online/services: app online/protocol"
  "analytics: online/services"
  "online/server: online/services"
  "online/hub: online/server"
  "ui/common: online/server analytics"
  "ui/hud: ui/common"
  "ui/cards: ui/common"
  "ui/board: ui/common"
  "ui/frontend: ui/common"
  "ui/hub: ui/common online/hub"
  "extras: ui/hud ui/cards ui/board ui/frontend ui/hub"
  "main: extras"
  "tools: extras")

# Fills SOLWEND_LAYERS (the layers in order) and, for each layer L, SOLWEND_BELOW_<L> (every layer L may
# include). A layer that names a layer not listed before it is an error: the order has no cycles.
function(solwend_read_layer_table)
  set(layers)
  foreach(entry IN LISTS SOLWEND_LAYER_TABLE)
    string(REGEX MATCH "^([^:]+):(.*)$" _ "${entry}")
    set(layer "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" direct)
    separate_arguments(direct UNIX_COMMAND "${direct}")
    set(below)
    foreach(dep IN LISTS direct)
      if(NOT dep IN_LIST layers)
        message(FATAL_ERROR "Layer ${layer} names ${dep}, which is not below it")
      endif()
      list(APPEND below ${dep} ${SOLWEND_BELOW_${dep}})
    endforeach()
    list(REMOVE_DUPLICATES below)
    set(SOLWEND_BELOW_${layer} "${below}")
    set(SOLWEND_BELOW_${layer} "${below}" PARENT_SCOPE)
    list(APPEND layers ${layer})
  endforeach()
  set(SOLWEND_LAYERS "${layers}" PARENT_SCOPE)
  # One pattern of every layer, longest first.
  set(by_length)
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}" n)
    math(EXPR key "1000 - ${n}")
    list(APPEND by_length "${key}=${layer}")
  endforeach()
  list(SORT by_length)
  list(TRANSFORM by_length REPLACE "^[0-9]+=" "")
  list(JOIN by_length "|" alternatives)
  set(SOLWEND_LAYER_REGEX "^(${alternatives})/" PARENT_SCOPE)
endfunction()

# Sets <out> to the layer that holds the path (relative to the source root), or to "" when none does.
# The longest matching layer wins, so tools/solwend-sim/x.cpp is in tools and engine/ui/x.h in engine/ui.
function(solwend_layer_of path out)
  if("${path}" MATCHES "${SOLWEND_LAYER_REGEX}")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
