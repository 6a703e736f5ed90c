// Layout reader over the project's JSON layout format (documented in docs/layout-format.md).
#include "engine/layout/LayoutReader.h"

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Filled by readNode and searched by readTimelines within the same read. The pointers hold no
// reference; the tree being built keeps the nodes alive.
struct LayoutReader::IdMap {
    std::unordered_map<std::string, Node*> nodes;
};

namespace {

// Has to equal the "format" that layoutText writes.
constexpr const char* kFormat = "lumivane-layout";
constexpr ControlEvent kTouchUpInside = 32;

// A missing key and a value that is not a string both give an empty string, so callers treat the
// two alike. It also works on an entry that is not an object, where find returns end.
std::string textOf(const Json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Faults are kept, not reported, so that a build reports each where and when reading the entry would:
// after the nodes and bindings before it.
struct LayoutReader::PreparedNode {
    // When set, the constructor stopped early and the other fields keep their defaults, so
    // readNode looks at this first.
    const char* fault = nullptr;  // the entry cannot be read at all
    std::string className, base, id, member, menuHandler, controlHandler;
    // `node "Sprite" (member "img_Icon")`, for messages.
    std::string name;
    bool memberToOwner = false, handlersToOwner = false;
    ControlEvent controlEvents = kTouchUpInside;
    // Points into the parsed document, which PreparedLayout keeps alive for as long as its nodes.
    const Json* props = nullptr;  // the "props" value, whatever its shape
    bool childrenMalformed = false;
    std::vector<PreparedNode> children;

    // Decodes the entry and, through the children, its whole subtree. No loader is needed for
    // this, so an unknown class shows up only in readNode.
    explicit PreparedNode(const Json& from) {
        if (!from.is_object()) {
            fault = "a node entry is not an object";
            return;
        }
        className = textOf(from, "class");
        if (className.empty()) {
            fault = "a node has no class";
            return;
        }
        base = textOf(from, "base");
        id = textOf(from, "id");
        member = textOf(from, "member");
        name = "node \"" + className + "\"";
        if (!member.empty()) name += " (member \"" + member + "\")";
        else if (!id.empty()) name += " (id \"" + id + "\")";
        memberToOwner = textOf(from, "assign") == "owner";
        handlersToOwner = textOf(from, "handlerTarget") == "owner";
        menuHandler = textOf(from, "menuHandler");
        controlHandler = textOf(from, "controlHandler");
        // A negative number, a fraction or a text is passed over and the default of 32 stays.
        if (auto e = from.find("controlEvents"); e != from.end() && e->is_number_unsigned())
            controlEvents = e->get<ControlEvent>();
        if (auto p = from.find("props"); p != from.end()) props = &*p;
        // The assignment inside the condition is intended: childrenMalformed becomes true only
        // when "children" exists and is not an array. An absent key simply means a leaf.
        if (auto c = from.find("children"); c != from.end() && !(childrenMalformed = !c->is_array())) {
            children.reserve(c->size());
            for (const auto& child : *c) children.emplace_back(child);
        }
    }
};

// A timeline track decoded once; its node is found by id at each build. The first fault of the timelines
// ends them: it is reported after the tracks before it are checked (an unknown node among them comes first).
struct LayoutReader::PreparedTrack {
    // Empty stands for the layout's root.
    std::string nodeId;
    std::string fault;  // reported once the node is found
    AnimationManager::Track track;
};

struct LayoutReader::PreparedSequence {
    std::string fault;                    // reported before any of its tracks
    AnimationManager::Sequence sequence;  // without tracks
    std::vector<PreparedTrack> tracks;
    bool autoPlay = false;
};

// Built once and then read through const references, so a cached layout can serve many builds. It
// owns the document because the nodes' props pointers lead into it.
struct LayoutReader::PreparedLayout {
    std::shared_ptr<const Json> doc;
    const char* fault = nullptr;  // not a layout document
    std::optional<PreparedNode> root;
    std::vector<PreparedSequence> sequences;

    explicit PreparedLayout(std::shared_ptr<const Json> parsed) : doc(std::move(parsed)) {
        // With exceptions turned off, a text that does not parse arrives as a discarded value.
        // This test comes before the lookups so that they work on an object.
        if (doc->is_discarded() || !doc->is_object()) {
            fault = "malformed layout text";
        } else if (textOf(*doc, "format") != kFormat) {
            fault = "not a layout file (format is not \"lumivane-layout\")";
        } else if (auto r = doc->find("root"); r == doc->end() || !r->is_object()) {
            fault = "layout has no root";
        } else {
            // Reached only without a fault, so a null fault guarantees that root has a value;
            // readDocument relies on this when it dereferences root.
            root.emplace(*r);
            prepareTimelines();
        }
    }

private:
    void prepareTimelines();
};

// Stops at the first fault and stores it in the sequence or track where it occurred. What was
// decoded before it remains, so that readTimelines can check those parts first.
void LayoutReader::PreparedLayout::prepareTimelines() {
    auto timelines = doc->find("timelines");
    if (timelines == doc->end()) return;
    // Appends a sequence that carries nothing but the message.
    auto failWith = [this](std::string message) { sequences.emplace_back().fault = std::move(message); };
    if (!timelines->is_array()) return failWith("timelines are not an array");
    static const std::unordered_map<std::string, AnimationManager::Property> kProperties = {
        {"position", AnimationManager::Property::Position}, {"scale", AnimationManager::Property::Scale},
        {"opacity", AnimationManager::Property::Opacity},   {"visible", AnimationManager::Property::Visible},
        {"rotation", AnimationManager::Property::Rotation}, {"spriteFrame", AnimationManager::Property::SpriteFrame},
        {"color", AnimationManager::Property::Color},
    };
    int index = 0;
    const std::string autoPlay = textOf(*doc, "autoPlay");
    for (const auto& t : *timelines) {
        if (!t.is_object() || textOf(t, "name").empty()) return failWith("a timeline has no name");
        // The references taken here and for the tracks stay valid because neither vector grows
        // again until the next turn of its loop.
        PreparedSequence& prepared = sequences.emplace_back();
        AnimationManager::Sequence& seq = prepared.sequence;
        seq.name = textOf(t, "name");
        // Without an integer "id" the timeline's position is used, so the third one gets 2.
        // Timelines with an id of their own count towards the position too.
        seq.id = t.contains("id") && t["id"].is_number_integer() ? t["id"].get<int>() : index;
        seq.duration = t.contains("duration") && t["duration"].is_number() ? t["duration"].get<float>() : 0;
        seq.next = textOf(t, "next");
        // Names are known to be non-empty here, so an absent "autoPlay" matches no timeline.
        prepared.autoPlay = seq.name == autoPlay;
        if (auto tracks = t.find("tracks"); tracks != t.end() && tracks->is_array()) {
            for (const auto& tr : *tracks) {
                PreparedTrack& prep = prepared.tracks.emplace_back();
                // Stored before the property and keyframes are examined, since readTimelines looks
                // for the node before it reports this track's fault.
                prep.nodeId = tr.is_object() ? textOf(tr, "node") : std::string();
                AnimationManager::Track& track = prep.track;
                auto prop = kProperties.find(textOf(tr, "property"));
                if (prop == kProperties.end()) {
                    prep.fault = "timeline \"" + seq.name + "\" has an unknown property";
                    return;
                }
                track.property = prop->second;
                auto keys = tr.find("keyframes");
                if (keys == tr.end() || !keys->is_array() || keys->empty()) {
                    prep.fault = "timeline \"" + seq.name + "\" has a track without keyframes";
                    return;
                }
                // Keyframes stay in the order of the document; nothing is sorted here.
                for (const auto& k : *keys) {
                    AnimationManager::Keyframe kf;
                    if (!k.is_object() || !k.contains("time") || !k["time"].is_number()) {
                        prep.fault = "timeline \"" + seq.name + "\" has a keyframe without a time";
                        return;
                    }
                    kf.time = k["time"].get<float>();
                    kf.instant = textOf(k, "easing") == "instant";
                    // A missing value becomes null and leaves both text and numbers empty. A
                    // string fills text and the other kinds fill numbers: true gives {1}, 7 gives
                    // {7} and [10, 20] gives {10, 20}. Array elements that are not numbers are
                    // dropped.
                    const auto& v = k.contains("value") ? k["value"] : Json();
                    if (v.is_string()) kf.text = v.get<std::string>();
                    else if (v.is_boolean()) kf.numbers = {v.get<bool>() ? 1.0f : 0.0f};
                    else if (v.is_number()) kf.numbers = {v.get<float>()};
                    else if (v.is_array()) {
                        for (const auto& n : v)
                            if (n.is_number()) kf.numbers.push_back(n.get<float>());
                    }
                    track.keyframes.push_back(std::move(kf));
                }
            }
        }
        ++index;
    }
}

namespace {

// Parsed layout files by full path, with the size and change time they had when read: a club of 20,000
// pieces builds its skins from a few dozen files, so each is read and parsed once. A file written again
// (a pack unpacked over it) is read anew.
struct ParsedFile {
    // Compared with a fresh stat at each lookup; a difference in either size or time causes a new
    // parse.
    std::int64_t size = 0;
    std::int64_t changedNs = 0;
    std::shared_ptr<const LayoutReader::PreparedLayout> layout;
};
constexpr std::size_t kMostParsedFiles = 1024;
// Guards the map below. Parsing and building happen outside the lock, on layouts held through
// their own shared_ptr.
std::mutex g_parsedMutex;
// The map is a local static, so it is constructed on first use and does not depend on the
// initialisation order of other globals.
std::unordered_map<std::string, ParsedFile>& parsedFiles() {
    static std::unordered_map<std::string, ParsedFile> files;
    return files;
}

// False for a path that cannot be examined or is not a regular file. Such a layout can still be
// read, but it is not cached.
bool statOf(const std::string& path, std::int64_t& size, std::int64_t& changedNs) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    size = static_cast<std::int64_t>(st.st_size);
    // Seconds are widened before the multiplication, which would overflow a 32-bit time. 2 s and 5
    // ns give 2000000005.
    changedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

}  // namespace

std::size_t LayoutReader::parsedFileCount() {
    std::lock_guard<std::mutex> lock(g_parsedMutex);
    return parsedFiles().size();
}

// A build in progress on another thread is not disturbed, since it holds its own reference to the
// layout.
void LayoutReader::forgetParsedFiles() {
    std::lock_guard<std::mutex> lock(g_parsedMutex);
    parsedFiles().clear();
}

// Only the library is retained. The assigner, resolver and listener are plain pointers and have to
// outlive the reads that use them.
LayoutReader::LayoutReader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner, SelectorResolver* resolver,
                           NodeLoaderListener* listener)
    : m_library(library), m_assigner(assigner), m_resolver(resolver), m_listener(listener) {
    if (m_library) m_library->retain();
}

// Releases the reference taken in the constructor. m_ids is deleted here, where IdMap is a
// complete type.
LayoutReader::~LayoutReader() {
    if (m_library) m_library->release();
    delete m_ids;
}

// Records and logs the message and returns null, so that callers can return its result directly. A
// non-empty m_lastError is also how readDocument learns that the timelines failed.
Node* LayoutReader::fail(const std::string& message) {
    m_lastError = m_fileName.empty() ? message : m_fileName + ": " + message;
    logText(LogLevel::Error, "layout: " + m_lastError);
    return nullptr;
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& fileName, Ref* owner) {
    m_fileName = fileName;
    std::string path = FileUtils::getInstance()->fullPathForFilename(fileName);
    if (path.empty()) return fail("file not found");
    std::int64_t size = 0, changedNs = 0;
    // Taken before the file is read. If the file is rewritten in between, the cache holds the
    // older stamp, and the next call sees a difference and parses again.
    const bool known = statOf(path, size, changedNs);
    std::shared_ptr<const PreparedLayout> layout;
    if (known) {
        // Held for the lookup alone. Two threads that miss on the same path may both parse it; the
        // later result then replaces the earlier in the map.
        std::lock_guard<std::mutex> lock(g_parsedMutex);
        auto it = parsedFiles().find(path);
        if (it != parsedFiles().end() && it->second.size == size && it->second.changedNs == changedNs)
            layout = it->second.layout;
    }
    if (!layout) {
        std::optional<std::string> text = FileUtils::getInstance()->getFileData(path);
        if (!text) return fail("file cannot be read");
        // The false turns exceptions off, so broken JSON becomes a discarded value that
        // PreparedLayout records as its fault.
        auto prepared =
            std::make_shared<const PreparedLayout>(std::make_shared<const Json>(Json::parse(*text, nullptr, false)));
        // Only a whole document of the format is kept; anything else is judged (and reported) each time.
        if (known && prepared->doc->is_object() && textOf(*prepared->doc, "format") == kFormat) {
            std::lock_guard<std::mutex> lock(g_parsedMutex);
            // A simple bound: at 1024 entries the whole map is emptied and fills again as files
            // are read. Layouts in use survive through their shared pointers.
            if (parsedFiles().size() >= kMostParsedFiles) parsedFiles().clear();
            parsedFiles()[path] = ParsedFile{size, changedNs, prepared};
        }
        layout = std::move(prepared);
    }
    // The local layout pointer keeps the document alive during the build, even if the cache is
    // emptied meanwhile.
    Node* root = readDocument(*layout, owner);
    if (root) m_animationManager->setLayoutFile(fileName);
    return root;
}

// Parses the text at each call, without the cache. The temporary layout lives until readDocument
// has returned, which is as long as the build needs its props pointers.
Node* LayoutReader::readNodeGraphFromString(const std::string& text, Ref* owner) {
    // Ordered, so properties apply in the order the file gives them.
    return readDocument(PreparedLayout(std::make_shared<const Json>(Json::parse(text, nullptr, false))), owner);
}

// Common end of both entry points: clears the state of the previous read, builds the tree, then
// the timelines, then starts the timeline marked for automatic play. A failure at one of the first
// three steps returns null.
Node* LayoutReader::readDocument(const PreparedLayout& layout, Ref* owner) {
    m_owner = owner;
    m_lastError.clear();
    m_animationManager.reset();
    delete m_ids;
    m_ids = new IdMap();
    m_hasReport = false;
    m_reported.clear();
    m_node = nullptr;
    if (layout.fault) return fail(layout.fault);

    m_animationManager = adopt(new AnimationManager());
    Node* root = readNode(*layout.root, nullptr, nullptr);
    if (!root) return nullptr;
    m_animationManager->setRootNode(root);
    root->setUserObject(m_animationManager.get());
    // Has to follow readNode, since tracks find their nodes through the ids collected there.
    readTimelines(layout, root);
    // readTimelines returns nothing, so its failure is seen in m_lastError, which was cleared at
    // the start of this read.
    if (!m_lastError.empty()) return nullptr;
    // A negative id means there is nothing to start. The tween duration of 0 is passed on for the
    // first timeline.
    if (int id = m_animationManager->getAutoPlaySequenceId(); id >= 0)
        m_animationManager->runAnimationsForSequenceIdTweenDuration(id, 0);
    return root;
}

// For faults that must end the read. While a node is being read the message is stored, and
// readNode turns it into a failure at its next check; with no current node it is just logged.
void LayoutReader::reportError(const std::string& message) {
    if (!m_node) {
        logText(LogLevel::Error, "layout: " + message);
        return;
    }
    // The first report is kept, as later ones may merely follow from it.
    if (m_hasReport) return;
    m_hasReport = true;
    m_reported = message;
}

// Unlike reportError this leaves m_hasReport alone, so the node is still built without the
// property.
void LayoutReader::reportBadValue(const std::string& name, const char* expected) {
    logText(LogLevel::Warn,
            "layout " + m_fileName + ": property \"" + name + "\" of " + nodeName() + " ignored: expects " + expected);
}

// Returns a reference, so the case without a current node needs a string that outlives the call.
const std::string& LayoutReader::nodeName() const {
    static const std::string none;
    return m_node ? m_node->name : none;
}

// Lets a loader look at another property of the same entry before its turn, as LabelAtlasLoader
// does for "itemWidth". The pointer leads into the document and is good for the duration of the
// read.
const Json* LayoutReader::findProp(const std::string& name) const {
    if (!m_node || !m_node->props || !m_node->props->is_object()) return nullptr;
    auto it = m_node->props->find(name);
    return it == m_node->props->end() ? nullptr : &*it;
}

// Without a stored report it returns null and logs nothing, so callers reach it once m_hasReport
// is set.
Node* LayoutReader::failIfReported() { return m_hasReport ? fail(nodeName() + ": " + m_reported) : nullptr; }

// Builds one node and its subtree, depth first: create, apply properties, register the id, bind
// member and handlers, read and attach the children, then notify. Null means that a message has
// already been recorded and the whole read is to end.
Node* LayoutReader::readNode(const PreparedNode& entry, Node* parent, Node* root) {
    if (entry.fault) return fail(entry.fault);
    const std::string& className = entry.className;
    NodeLoader* loader = m_library ? m_library->getNodeLoader(className) : nullptr;
    // Lets a layout name a class the library does not know: "class": "Panel" with "base": "Layer"
    // is then built by the loader for "Layer".
    if (!loader && !entry.base.empty() && m_library) loader = m_library->getNodeLoader(entry.base);
    if (!loader) return fail("no loader for class \"" + className + "\"");

    // Loaders report against the node being read; the parent's context comes back afterwards.
    struct Context {
        LayoutReader* reader;
        const PreparedNode* node;
        ~Context() { reader->m_node = node; }
    } saved{this, m_node};
    // From here on reportError, findProp and nodeName refer to this entry. The destructor of saved
    // restores the outer one on every return, so once a child is read, a fault in onAddChild is
    // reported against the parent.
    m_node = &entry;

    // Keeps the loader alive while the subtree is read, even if the library drops it in the
    // meantime.
    RefPtr<NodeLoader> loaderGuard(loader);
    Node* node = loader->createNode(parent, this);
    if (!node) {
        // A stored report gives the reason for the missing node and is preferred to the general
        // message.
        if (m_hasReport) return failIfReported();
        return fail("class \"" + className + "\" could not create its node");
    }
    // No parent holds the node yet, so this reference keeps it alive until it is returned.
    RefPtr<Node> guard(node);
    if (m_hasReport) return failIfReported();
    // The outermost call comes without a root and its own node takes that part; the nested calls
    // pass it down.
    if (!root) root = node;

    if (entry.props) {
        if (!entry.props->is_object()) return fail("props of \"" + className + "\" are not an object");
        if (!applyProps(*entry.props, node, parent, loader)) return failIfReported();
    }
    // When two entries share an id, the one read later is the one the timelines find. Parents are
    // registered before their children.
    if (!entry.id.empty()) m_ids->nodes[entry.id] = node;
    // Members and handlers are bound as their nodes come, so the owner sees them in file order.
    bindMember(entry, node, root);
    bindHandlers(entry, node, loader, root);
    if (m_hasReport) return failIfReported();

    if (entry.childrenMalformed) return fail("children of \"" + className + "\" are not an array");
    std::size_t index = 0;
    for (const PreparedNode& childEntry : entry.children) {
        // The child comes back with its subtree complete and is attached only then, so onAddChild
        // sees its final properties. For the same reason a child is notified before its parent.
        Node* child = readNode(childEntry, node, root);
        if (!child) return nullptr;
        loader->onAddChild(node, child, index++, this);
        if (m_hasReport) return failIfReported();
    }
    // Told once the node's whole subtree exists.
    if (auto* l = dynamic_cast<NodeLoaderListener*>(node)) l->onNodeLoaded(node, loader);
    // The reader's own listener hears of the root alone, whereas a node that is itself a listener
    // is told about itself.
    if (m_listener && node == root) m_listener->onNodeLoaded(node, loader);
    return node;  // still autoreleased from its creation; a parent holds the children
}

// Returns false only when a loader reported an error. A property no loader knows is logged and
// skipped.
bool LayoutReader::applyProps(const Json& props, Node* node, Node* parent, NodeLoader* loader) {
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = props.begin(); it != props.end(); ++it) {
            // Pass 0 takes the names for which appliesFirst is true and pass 1 the rest, each in
            // document order. With "string" before "fntFile", pass 0 applies "fntFile" and pass 1
            // "string".
            if (loader->appliesFirst(it.key()) != (pass == 0)) continue;
            if (!loader->onHandleProp(node, parent, it.key(), it.value(), this))
                logText(LogLevel::Warn, "layout " + m_fileName + ": property \"" + it.key() + "\" of " + nodeName() +
                                            " is unknown, ignored");
            // Checked after each property, so nothing more is applied to a node whose read has
            // failed.
            if (m_hasReport) return false;
        }
    }
    return true;
}

void LayoutReader::bindMember(const PreparedNode& entry, Node* node, Node* root) {
    const std::string& member = entry.member;
    if (member.empty()) return;
    // "owner" members bind to the reader's owner; the others to the layout's own root.
    Ref* target = entry.memberToOwner ? m_owner : static_cast<Ref*>(root);
    bool assigned = false;
    // The target itself is asked first. If there is no owner the cast of null gives null, and the
    // reader's assigner gets its turn.
    if (auto* a = dynamic_cast<MemberVariableAssigner*>(target))
        assigned = a->onAssignCCBMemberVariable(target, member.c_str(), node);
    // Asked when the target did not take the name. Its answer is not used, so a name that nobody
    // knows does not end the read.
    if (!assigned && m_assigner) m_assigner->onAssignCCBMemberVariable(target, member.c_str(), node);
}

// The menu and the control handler share one target, chosen by "handlerTarget". A name that is not
// resolved, or a node that takes no handler, gives a warning and the read continues.
void LayoutReader::bindHandlers(const PreparedNode& entry, Node* node, NodeLoader* loader, Node* root) {
    const std::string& menu = entry.menuHandler;
    const std::string& control = entry.controlHandler;
    if (menu.empty() && control.empty()) return;
    Ref* target = entry.handlersToOwner ? m_owner : static_cast<Ref*>(root);
    auto* resolver = dynamic_cast<SelectorResolver*>(target);
    if (!menu.empty()) {
        SEL_MenuHandler sel = resolver ? resolver->onResolveCCBCCMenuItemSelector(target, menu.c_str()) : nullptr;
        // Even when the reader's resolver supplies the method, the target stays the owner or root,
        // so the method must belong to that object's class.
        if (!sel && m_resolver) sel = m_resolver->onResolveCCBCCMenuItemSelector(target, menu.c_str());
        if (sel) {
            if (!loader->onHandleMenuHandler(node, target, sel))
                logText(LogLevel::Warn, "layout " + m_fileName + ": " + nodeName() + " takes no menu handler; \"" +
                                            menu + "\" ignored");
        } else log(LogLevel::Warn, "layout %s: menu handler \"%s\" not resolved", m_fileName.c_str(), menu.c_str());
    }
    if (!control.empty()) {
        const ControlEvent events = entry.controlEvents;
        SEL_CCControlHandler sel =
            resolver ? resolver->onResolveCCBCCControlSelector(target, control.c_str()) : nullptr;
        if (!sel && m_resolver) sel = m_resolver->onResolveCCBCCControlSelector(target, control.c_str());
        if (sel) {
            // The event mask goes to the loader along with the handler; a false answer means this
            // kind of node takes no control handlers.
            if (!loader->onHandleControlHandler(node, target, sel, events))
                logText(LogLevel::Warn, "layout " + m_fileName + ": " + nodeName() + " takes no control handler; \"" +
                                            control + "\" ignored");
        } else
            log(LogLevel::Warn, "layout %s: control handler \"%s\" not resolved", m_fileName.c_str(), control.c_str());
    }
}

// Joins the decoded tracks with the nodes of this build and hands each sequence to the animation
// manager. It ends at the first fault through fail, which makes readDocument return null.
void LayoutReader::readTimelines(const PreparedLayout& layout, Node* root) {
    for (const PreparedSequence& prepared : layout.sequences) {
        if (!prepared.fault.empty()) {
            fail(prepared.fault);
            return;
        }
        // Sequence and tracks are copied because the prepared layout may be shared through the
        // cache; node pointers of one build must not get into it.
        AnimationManager::Sequence seq = prepared.sequence;
        for (const PreparedTrack& t : prepared.tracks) {
            AnimationManager::Track track = t.track;
            auto found = m_ids->nodes.find(t.nodeId);
            // An empty id means the root and is tested before the search result. readNode does not
            // register empty ids, so the search cannot find one.
            if (t.nodeId.empty()) track.node = root;
            else if (found != m_ids->nodes.end()) track.node = found->second;
            else {
                fail("timeline \"" + seq.name + "\" names an unknown node \"" + t.nodeId + "\"");
                return;
            }
            // Comes after the node check, so a track with both an unknown node and a fault is
            // reported for the node.
            if (!t.fault.empty()) {
                fail(t.fault);
                return;
            }
            seq.tracks.push_back(std::move(track));
        }
        // Done before seq is moved into the manager. If two timelines carry the "autoPlay" name,
        // the later one is set last.
        if (prepared.autoPlay) m_animationManager->setAutoPlaySequenceId(seq.id);
        m_animationManager->addSequence(std::move(seq));
    }
}

}  // namespace engine
