#!/usr/bin/env bash
# Checks that the engine's folders include only downward, that engine/ and platform/ never reach the game, that
# the request layer (Classes/net) includes nothing of the game above it, that no logic, record or request of
# the game includes a window, scene or figure, and that no include circle of the game's classes is large or
# mixes those layers.
#
# Layer order, lowest first (a folder may include its own files and any folder before it):
#   core < io < input < scene < actions < ui < layout
# platform/ may include engine/ and itself; neither engine/ nor platform/ may include Classes/, app/, tools/
# or tests/. Both include forms are checked; an angle include that names no file of the repository is a system
# header and left to the compiler.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(core io input scene actions ui layout)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

failures=0
fail() { echo "check-layers: $1"; failures=$((failures + 1)); }

# An engine folder that is not in the order above is itself a failure: it has no place in the layering.
for dir in engine/*/; do
  name="$(basename "$dir")"
  [[ -n "${rank[$name]:-}" ]] || fail "engine/$name is not a known layer (add it to the order in scripts/check-layers.sh)"
done
for file in engine/*; do
  if [[ -f "$file" ]]; then fail "$file lies outside the layer folders"; fi
done

while IFS= read -r file; do
  dir="$(dirname "$file")"
  from_layer=""
  if [[ "$file" == engine/* ]]; then
    from_layer="${file#engine/}"
    from_layer="${from_layer%%/*}"
  fi
  while IFS= read -r line; do
    number="${line%%:*}"
    if [[ "${line#*:}" =~ \"([^\"]+)\" ]]; then
      quoted=1
    elif [[ "${line#*:}" =~ \<([^\>]+)\> ]]; then
      quoted=0
    else
      continue
    fi
    target="${BASH_REMATCH[1]}"
    # Resolve as the compiler would: beside the including file (quoted form only), then from the include roots.
    if [[ "$quoted" == 1 && -f "$dir/$target" ]]; then
      resolved="$(realpath --relative-to=. "$dir/$target")"
    elif [[ -f "$target" ]]; then
      resolved="$target"
    elif [[ -f "Classes/$target" ]]; then
      resolved="Classes/$target"
    elif [[ "$quoted" == 1 ]]; then
      fail "$file:$number includes \"$target\", which is not in the repository"
      continue
    else
      continue
    fi
    case "$resolved" in
      engine/*)
        to_layer="${resolved#engine/}"
        to_layer="${to_layer%%/*}"
        if [[ -n "$from_layer" && -n "${rank[$from_layer]:-}" && -n "${rank[$to_layer]:-}" &&
              "${rank[$to_layer]}" -gt "${rank[$from_layer]}" ]]; then
          fail "$file:$number includes $resolved: engine/$from_layer may not include the higher layer engine/$to_layer"
        fi
        ;;
      platform/*)
        if [[ -n "$from_layer" ]]; then fail "$file:$number includes $resolved: the engine may not include platform/"; fi
        ;;
      *)
        fail "$file:$number includes $resolved: engine/ and platform/ may include only engine/ (and platform/ itself)"
        ;;
    esac
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" || true)
done < <(find engine platform -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.inl' \) | sort)

# The request layer stands below the rest of the game (the hub, data and every feature): it reaches them only
# through handlers and services registered at start-up (Transaction::onReplyField, RequestBoxes).
while IFS= read -r hit; do
  fail "$hit: Classes/net may include only net/, engine/ and platform/"
done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/' Classes/net/* |
           grep -vE '#[[:space:]]*include[[:space:]]*"(net|engine|platform)/' || true)

features='club|drinks|staff|party|party_legacy|social|shop|guide|events|mail|login'

# The shared data (Classes/data) stands below every feature: what it needs of one is a port or a record
# declared in data/ (TaskProgress, PlayerLoad, FeatureStores, FeatureListeners, DrinkServices, ConfigParts,
# StaffRecords, SocialServices), filled by shell/nav/FeaturePorts.
# The includes below are still to replace that way; no other may come.
declare -A data_reaches_later=(
  [data/PlayerLogicFriends.cpp]="social/Neighbor.h social/NeighborRequest.h"
)
while IFS= read -r hit; do
  file="${hit%%:*}"
  [[ "$hit" =~ \"([^\"]+)\" ]] || continue
  allowed=" $(echo ${data_reaches_later[${file#Classes/}]:-}) "
  [[ "$allowed" == *" ${BASH_REMATCH[1]} "* ]] ||
    fail "$hit: Classes/data may not include a feature (${features//|/, }); declare a port or record in data/"
done < <(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($features)/" Classes/data/* || true)

# The shell's ground floor (the hub, boxes, widgets and utilities) stands below every feature: features reach
# it, never the other way. What it needs of a feature (a picture download, the secretary's look, a notice
# band, a page's loader) is a hook declared here and filled by the shell's navigation at start-up. Nothing
# below the navigation includes it.
while IFS= read -r hit; do
  fail "$hit: the shell's hub, boxes, widgets and utilities may not include a feature (${features//|/, })"
done < <(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($features)/" \
           Classes/shell/hub/* Classes/shell/boxes/* Classes/shell/widgets/* Classes/shell/util/* || true)
while IFS= read -r hit; do
  fail "$hit: only the shell's navigation includes shell/nav/"
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"shell/nav/' Classes --include='*.h' --include='*.cpp' |
           grep -v '^Classes/shell/nav/' || true)

# Notification names are declared once and posts and observers use the declarations.
while IFS= read -r hit; do
  fail "$hit"
done < <(python3 scripts/check-notification-names.py . || true)

# Inside Classes/ the layers are: net < data < each subsystem's logic, requests and records < windows, scenes
# and figures < the shell's navigation and start-up. A logic, record or request file (and the hub and the
# bridges, which they include) never includes a window, scene or figure header: it tells the screen through
# notifications, a listener declared beside it, or the services the shell fills at start-up (shell/hub/Boxes,
# Navigator, Screens).
#
# Logic, records and requests, by path under Classes/ (a class's .h and .cpp, and its split .cpp files):
#   data/*  net/*  */*Logic*  */*Tran  */*Rules  shell/hub/{Global*,Boxes,Navigator,Screens,CommonMessage,Singleton,ShellSettings}
#   shell/bridge/{MangerCropperIconAndroid,LocationCpp}  login/ServiceSDK  and the records listed in `records`.
# Windows, scenes and figures, by the header's name or folder:
#   *Win *Layer *Lyaer *Scene *NPC *Cell *Tip *Tips *Sprite  View*  UI*  MsgBox*  shell/boxes/*  shell/widgets/*
#   and the figures listed in `figures` (the walkers, the map and what stands on it, and the narrow views of the
#   club's scene, screens and map that the windows and figures use in place of each other's headers).
records=(club/Bar club/Building club/DefendMessage club/Garbage drinks/Drink events/Active events/EventTitle
         events/OnlineReward events/SigninInfo guide/Task login/FileInfo login/GateInfo login/ServerInfo mail/Secretary
         party/JoinPartyObject party/Party party/PartyConfig party/PartyDrink party/PartyObject party/PartyPlayerObject
         party/PartyTranInterface party_legacy/PartyInfoObject party_legacy/PartyTransaction party_legacy/PartyTransactionDelegate social/Neighbor
         staff/ShowItem staff/StaffPost staff/StarCard)
figures=(club/RoleNode club/NewRoleNode club/DjRole club/Door club/GameMap club/ItemObject club/DestroyObject
         club/GarbageObject club/PickUpItem club/StarButton club/ClubMarker club/ItemObjectManager club/RoleValue
         staff/TurnCard club/ClubStage club/MainScreen club/DecorationDesk club/DecorationBar club/MapRoot club/ClubFloor club/ClubCrowd
         club/DecorationChanges party/PartyRole party/PartyItemObject party/TitleCCBNode party_legacy/LegacyPartyHub)
declare -A record_class figure_class
for c in "${records[@]}"; do record_class[$c]=1; done
for c in "${figures[@]}"; do figure_class[$c]=1; done

# The class a file of Classes/ belongs to, as "folder/Name" without the extension.
class_of() { local c="${1#Classes/}"; echo "${c%.*}"; }

is_lower_file() {
  local c name
  c="$(class_of "$1")"
  name="${c##*/}"
  case "$c" in
    data/* | net/* | */*Logic* | */*Tran | */*Rules) return 0 ;;
    shell/hub/Global* | shell/hub/Boxes | shell/hub/Navigator | shell/hub/Screens | shell/hub/CommonMessage) return 0 ;;
    shell/hub/Singleton | shell/hub/ShellSettings) return 0 ;;
    shell/bridge/MangerCropperIconAndroid | shell/bridge/LocationCpp | login/ServiceSDK) return 0 ;;
  esac
  [[ -n "${record_class[$c]:-}" ]]
}

# By the header's name or folder alone.
is_named_screen() {
  local c name
  c="$(class_of "$1")"
  name="${c##*/}"
  case "$c" in shell/boxes/* | shell/widgets/*) return 0 ;; esac
  case "$name" in
    *Win | *Layer | *Lyaer | *Scene | *NPC | *Cell | *Tip | *Tips | *Sprite | View* | UI* | MsgBox*) return 0 ;;
  esac
  return 1
}

is_screen_header() {
  is_named_screen "$1" || [[ -n "${figure_class[$(class_of "$1")]:-}" ]]
}

while IFS= read -r file; do
  is_lower_file "$file" || continue
  while IFS= read -r line; do
    number="${line%%:*}"
    [[ "${line#*:}" =~ \"([^\"]+)\" ]] || continue
    target="${BASH_REMATCH[1]}"
    if [[ -f "Classes/$target" ]]; then
      resolved="Classes/$target"
    elif [[ -f "$(dirname "$file")/$target" ]]; then
      resolved="$(realpath --relative-to=. "$(dirname "$file")/$target")"
    else
      continue
    fi
    [[ "$resolved" == Classes/* ]] || continue
    if is_screen_header "$resolved"; then
      fail "$file:$number includes $resolved: a logic, record or request may not include a window, scene or figure"
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find Classes -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# Every window stands on BaseWin (shell/hub/BaseWin.h: a layer with the layout reader's binding interfaces),
# older and newer alike, so what all windows share has one home. A class whose header is a window, scene or
# figure by its name or folder (above) and that derives from engine::Layer directly is refused, unless it is
# a layer that is no window: the scenes' root layers, the map and room layers and what walks on them, the
# effects, and the lists, scrollers and bands that windows hold.
layers_not_windows=(
  # scenes' root layers
  guide/LocalPartyScene guide/ReplaceToLocalPartyScene login/ChannelLoginLayer login/CheckVersionScene
  login/LoadingByScene login/NewCheckVersionScene login/ProgressBarScene login/UUIDLoginLayer
  party/PartySceneLayer party_legacy/PartyScene party_legacy/PartyBackgroundLayer social/OpenUILayer
  # map and room layers, and the figures on them
  club/MapControlLayer club/RoleLayer club/ItemAnimationLayer guide/LocalPartyMapLayer guide/LocalPartyItemLayer
  party/PartyMapLayer party/PartyItemLayer
  # effects and overlays
  guide/UIGuideLayer social/ShowNoticeLayer social/UISetClipSpriteLayer shell/widgets/AnimationNodeCCBILayer
  shell/widgets/EffectCCBLayer shell/widgets/ParticleEffectsCCBILayer
  shell/widgets/ParticleEffectsFireworksMangerLayer
  # lists, scrollers and texts inside windows
  party_legacy/UIListMessageLayer party_legacy/UIPartyChatMessageListLayer shop/UITabelView
  shell/widgets/CFScrollLayer shell/widgets/PagedScrollLayer shell/widgets/PickerWheel shell/widgets/ColorTTF
  # the base itself
  shell/hub/BaseWin
)
declare -A layer_not_window
for c in "${layers_not_windows[@]}"; do layer_not_window[$c]=1; done
layer_base='^class[[:space:]]+[A-Za-z_0-9]+([[:space:]]+final)?[[:space:]]*:[[:space:]]*public[[:space:]]+engine::Layer\b'
while IFS= read -r hit; do
  file="${hit%%:*}"
  is_named_screen "$file" || continue
  [[ -n "${layer_not_window[$(class_of "$file")]:-}" ]] && continue
  fail "$hit: a window stands on BaseWin (or TemplateWin, TipWin), not on engine::Layer directly"
done < <(grep -rnE "$layer_base" Classes --include='*.h' | sort || true)

# Include circles among the game's classes (scripts/include-circles.py; a class is its .h with its .cpp): none
# holds more than max_circle classes or classes of two folders, and none holds both a logic, record or request
# and a window, scene or figure (by the lists above). A window includes the windows it opens, never the scene
# or window that opens or holds it; it reaches those through the narrow views the hub keeps (Global::clubStage,
# mainScreen, ...). One feature's logic reaches another's through the ports declared low (data/TaskProgress,
# PlayerLoad, FeatureStores, SocialServices), which shell/nav/FeaturePorts fills at start-up.
max_circle=8
# The circles still to untie, by a class they hold, and the size they may not pass (none is left).
declare -A untie_later=()
while IFS= read -r line; do
  size="${line%%:*}"
  members="${line#*: }"
  lower="" screen="" later="" folders=""
  for c in $members; do
    if is_lower_file "Classes/$c.h"; then
      lower="$c"
    elif is_screen_header "Classes/$c.h"; then
      screen="$c"
    fi
    [[ -n "${untie_later[$c]:-}" ]] && later="$c"
    [[ " $folders " == *" ${c%/*} "* ]] || folders="$folders ${c%/*}"
  done
  if [[ -n "$later" ]]; then
    if [[ "$size" -gt "${untie_later[$later]}" ]]; then
      fail "the include circle of $later grew to $size classes (at most ${untie_later[$later]}): $members"
    fi
  elif [[ "$size" -gt "$max_circle" ]]; then
    fail "an include circle holds $size classes (at most $max_circle): $members"
  elif [[ "$folders" == *" "*" "* ]]; then
    fail "an include circle holds classes of the folders$folders: $members"
  fi
  if [[ -n "$lower" && -n "$screen" ]]; then
    fail "an include circle holds both the logic, record or request $lower and the window, scene or figure $screen: $members"
  fi
done < <(python3 scripts/include-circles.py --all | tail -n +2)

if [[ "$failures" -gt 0 ]]; then
  echo "check-layers: $failures problem(s) with the layering"
  exit 1
fi
echo "check-layers: engine/, platform/ and Classes/ are layered"
