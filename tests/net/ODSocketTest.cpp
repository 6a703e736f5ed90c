// The party socket against the test party server over loopback: frame bytes, whole reads, refusals, close, time-out.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

#include "PartyServer.h"
#include "net/ODSocket.h"

namespace {

using Status = ODSocket::RecvStatus;
using Form = ODSocket::FrameForm;

std::string bytesOf(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

struct ODSocketTest : testing::Test {
    void SetUp() override {
        ASSERT_GT(server.start(), 0);
        ASSERT_TRUE(sock.Create(AF_INET, SOCK_STREAM, 0));
        ASSERT_TRUE(sock.Connect("127.0.0.1", static_cast<unsigned short>(server.port())));
        ASSERT_TRUE(server.waitForClient(5));
    }
    void TearDown() override { sock.Close(); }

    // Reads one frame on another thread, so a server write larger than the socket buffers cannot stall.
    std::future<std::pair<Status, ODSocket::Frame>> readLater(Form form) {
        return std::async(std::launch::async, [this, form] {
            ODSocket::Frame f;
            Status s = sock.RecvFrame(form, f);
            return std::make_pair(s, f);
        });
    }

    PartyServer server;
    ODSocket sock;
};

}  // namespace

TEST_F(ODSocketTest, FramesGoOutByteForByte) {
    const std::string message(300, 'm');
    EXPECT_EQ(sock.Send(message.data(), 300), 304);
    std::string header = "{\"m\":\"178\",\"p\":{\"t\":\"5\",\"u\":\"12\"}}";
    header.resize(40, ' ');
    ASSERT_EQ(header.size(), 40u);
    std::string audio(1000, '\0');
    for (std::size_t i = 0; i < audio.size(); ++i) audio[i] = static_cast<char>(i * 7);
    EXPECT_EQ(sock.SendRecrod(header.data(), 40, audio.data(), 1000), 1048);
    EXPECT_EQ(sock.Send(nullptr, 0), 4);

    ASSERT_TRUE(server.waitForFrames(3, 5));
    const std::string raw = server.receivedBytes();
    ASSERT_EQ(raw.size(), 304u + 1048u + 4u);
    EXPECT_EQ(raw.substr(0, 4), bytesOf({0, 0, 1, 44}));
    EXPECT_EQ(raw.substr(4, 300), message);
    EXPECT_EQ(raw.substr(304, 8), bytesOf({0, 0, 4, 16, 0, 0, 0, 40}));  // 1040, then 40
    EXPECT_EQ(raw.substr(312, 40), header);
    EXPECT_EQ(raw.substr(352, 1000), audio);
    EXPECT_EQ(raw.substr(1352), bytesOf({0, 0, 0, 0}));

    const auto frames = server.frames();
    EXPECT_EQ(frames[0].form, PartyServer::Form::Message);
    EXPECT_EQ(frames[1].form, PartyServer::Form::Voice);
    EXPECT_EQ(frames[1].header, header);
    EXPECT_EQ(frames[1].body, audio);
    EXPECT_EQ(frames[2].header, "");
}

TEST_F(ODSocketTest, LargeVoiceFrameArrivesWhole) {
    // Larger than the loopback buffers: the send must go on until every byte is out.
    std::string audio(ODSocket::kMaxBodyLength, '\0');
    for (std::size_t i = 0; i < audio.size(); ++i) audio[i] = static_cast<char>(i % 251);
    const std::string header = "{\"m\":\"178\"}";
    EXPECT_EQ(
        sock.SendRecrod(header.data(), static_cast<int>(header.size()), audio.data(), static_cast<int>(audio.size())),
        static_cast<int>(8 + header.size() + audio.size()));
    ASSERT_TRUE(server.waitForFrames(1, 10));
    EXPECT_EQ(server.frames()[0].body, audio);
}

TEST_F(ODSocketTest, FramesOverTheCapsAreNotSent) {
    const std::string big(ODSocket::kMaxHeaderLength + 1, '{');
    EXPECT_EQ(sock.Send(big.data(), static_cast<int>(big.size())), -1);
    EXPECT_EQ(sock.Send("x", -1), -1);
    EXPECT_EQ(sock.SendRecrod(big.data(), static_cast<int>(big.size()), "", 0), -1);
    EXPECT_EQ(sock.SendRecrod("{}", 2, "a", ODSocket::kMaxBodyLength + 1), -1);
    EXPECT_EQ(sock.Send("{}", 2), 6);  // the connection is still good
    ASSERT_TRUE(server.waitForFrames(1, 5));
    EXPECT_EQ(server.receivedBytes(), PartyServer::messageFrame("{}"));
}

TEST_F(ODSocketTest, ReadsWholeFramesHoweverTheyArrive) {
    const std::string voice = PartyServer::voiceFrame("{\"ret\":\"0\",\"m\":\"178\"}", std::string(3000, 'v'));
    const std::string hello = PartyServer::voiceFrame("{\"ret\":\"0\",\"m\":\"101\"}", "");
    // Split inside both length fields, inside the header and inside the body.
    auto split = readLater(Form::Voice);
    ASSERT_TRUE(server.sendSplit(voice, {2, 3, 7, 1500}));
    auto [status, frame] = split.get();
    ASSERT_EQ(status, Status::Ok);
    EXPECT_EQ(frame.header, "{\"ret\":\"0\",\"m\":\"178\"}");
    EXPECT_EQ(frame.body, std::string(3000, 'v'));

    // Three frames in one write come out as three frames.
    ASSERT_TRUE(server.sendJoined({hello, voice, hello}));
    for (const std::string& expected : {hello, voice, hello}) {
        ODSocket::Frame f;
        ASSERT_EQ(sock.RecvFrame(Form::Voice, f), Status::Ok);
        EXPECT_EQ(PartyServer::voiceFrame(f.header, f.body), expected);
    }

    // The message form from the same stream reader.
    ASSERT_TRUE(server.sendSplit(PartyServer::messageFrame("{\"m\":\"5\"}"), {1, 4}));
    ODSocket::Frame m;
    ASSERT_EQ(sock.RecvFrame(Form::Message, m), Status::Ok);
    EXPECT_EQ(m.header, "{\"m\":\"5\"}");
    EXPECT_TRUE(m.body.empty());
}

TEST_F(ODSocketTest, ReceiveEndsCleanlyOrRefusesBadFrames) {
    const std::string hello = PartyServer::voiceFrame("{\"m\":\"101\"}", "ab");
    struct Case {
        const char* name;
        Form form;
        std::string bytes;
        std::size_t keep;  // bytes written before the server ends the connection
        Status expected;
    };
    const auto be = PartyServer::bigEndian;
    // A received header may be 1 MiB (the enter reply of a full room), a body 2 MiB.
    const std::uint32_t capHeader = 1024 * 1024, capBody = 2 * 1024 * 1024;
    const std::vector<Case> cases = {
        {"closed between frames", Form::Voice, "", 0, Status::Closed},
        {"cut inside the total", Form::Voice, hello, 2, Status::Truncated},
        {"cut inside the header length", Form::Voice, hello, 6, Status::Truncated},
        {"cut inside the header", Form::Voice, hello, 10, Status::Truncated},
        {"cut inside the body", Form::Voice, hello, hello.size() - 1, Status::Truncated},
        {"cut inside a message", Form::Message, PartyServer::messageFrame("{\"m\":\"1\"}"), 6, Status::Truncated},
        {"negative total", Form::Voice, be(0x80000000u) + be(4) + "{}{}", std::string::npos, Status::ProtocolError},
        {"negative message length", Form::Message, be(0xFFFFFFFFu) + "{}", std::string::npos, Status::ProtocolError},
        {"header longer than total", Form::Voice, be(4) + be(5) + "{}{}{", std::string::npos, Status::ProtocolError},
        {"negative header", Form::Voice, be(4) + be(0xFFFFFFF0u) + "{}{}", std::string::npos, Status::ProtocolError},
        {"header over its cap", Form::Voice, be(capHeader + 1) + be(capHeader + 1), std::string::npos,
         Status::ProtocolError},
        {"body over its cap", Form::Voice, be(capBody + 3) + be(2) + "{}", std::string::npos, Status::ProtocolError},
        {"message over its cap", Form::Message, be(capHeader + 1) + "{", std::string::npos, Status::ProtocolError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a connection of its own.
        sock.Close();
        ASSERT_TRUE(server.waitForClientGone(5));
        ASSERT_TRUE(sock.Create(AF_INET, SOCK_STREAM, 0));
        ASSERT_TRUE(sock.Connect("127.0.0.1", static_cast<unsigned short>(server.port())));
        ASSERT_TRUE(server.waitForClient(5));
        if (c.keep == std::string::npos) {
            ASSERT_TRUE(server.send(c.bytes));
        } else {
            server.sendCut(c.bytes, c.keep);
        }
        ODSocket::Frame f;
        f.header = "untouched";
        EXPECT_EQ(sock.RecvFrame(c.form, f), c.expected);
        EXPECT_EQ(f.header, "untouched");  // nothing partial is handed out
        if (c.expected == Status::ProtocolError) {
            // The client ended the connection itself: the server sees it go.
            EXPECT_TRUE(server.waitForClientGone(5));
            EXPECT_EQ(sock.Send("{}", 2), -1);
        }
    }
}

TEST_F(ODSocketTest, FrameExactlyAtTheCapsIsTaken) {
    const std::string header(1024 * 1024, 'h');
    const std::string body(2 * 1024 * 1024, 'b');
    auto read = readLater(Form::Voice);
    ASSERT_TRUE(server.send(PartyServer::voiceFrame(header, body)));
    auto [status, frame] = read.get();
    ASSERT_EQ(status, Status::Ok);
    EXPECT_EQ(frame.header.size(), header.size());
    EXPECT_EQ(frame.body, body);
}

TEST_F(ODSocketTest, SendToAGoneServerFailsWithoutSignal) {
    server.closeClient();
    ASSERT_TRUE(server.waitForClientGone(5));
    // The first writes may still be taken by the kernel; once the reset is back, the send fails.
    // A SIGPIPE would end the test binary here.
    int result = 0;
    for (int i = 0; i < 200 && result != -1; ++i) {
        result = sock.Send("{}", 2);
        if (result != -1) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(result, -1);
}

TEST_F(ODSocketTest, CloseEndsTheConnectionForEveryCopyAndWakesABlockedReader) {
    {
        ODSocket passing = sock;  // a copy that goes away leaves the socket open
        EXPECT_EQ(static_cast<int>(passing), static_cast<int>(sock));
    }
    EXPECT_EQ(sock.Send("{}", 2), 6);
    ASSERT_TRUE(server.waitForFrames(1, 5));

    const int fd = sock;
    ODSocket copy = sock;  // the receive thread's copy
    auto blocked = std::async(std::launch::async, [&copy] {
        ODSocket::Frame f;
        return copy.RecvFrame(Form::Voice, f);
    });
    EXPECT_EQ(blocked.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_EQ(sock.Close(), 0);
    EXPECT_EQ(static_cast<int>(sock), -1);
    EXPECT_FALSE(sock.isOpen());
    ASSERT_EQ(blocked.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(blocked.get(), Status::Failed) << "a local close is a failed receive, not the peer closing";
    EXPECT_TRUE(server.waitForClientGone(5));
    // The copy knows too: it converts to -1 and sends nothing.
    EXPECT_EQ(static_cast<int>(copy), -1);
    EXPECT_EQ(copy.Send("{}", 2), -1);
    EXPECT_EQ(sock.Send("{}", 2), -1);
    EXPECT_EQ(sock.Close(), -1);
    EXPECT_EQ(copy.Close(), -1);
    EXPECT_EQ(::fcntl(fd, F_GETFD), -1);  // closed for real once nobody used it any more
}

// A local close ends a raw receive as a failure too, also one waiting for a whole length.
TEST_F(ODSocketTest, CloseFailsABlockedRawReceive) {
    for (int flags : {0, static_cast<int>(MSG_WAITALL)}) {
        SCOPED_TRACE(flags);
        ODSocket copy = sock;
        auto blocked = std::async(std::launch::async, [&copy, flags] {
            char buffer[8];
            return copy.Recv(buffer, sizeof buffer, flags);
        });
        EXPECT_EQ(blocked.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
        sock.Close();
        ASSERT_EQ(blocked.wait_for(std::chrono::seconds(5)), std::future_status::ready);
        EXPECT_EQ(blocked.get(), -1);
        ASSERT_TRUE(server.waitForClientGone(5));
        ASSERT_TRUE(sock.Create(AF_INET, SOCK_STREAM, 0));
        ASSERT_TRUE(sock.Connect("127.0.0.1", static_cast<unsigned short>(server.port())));
        ASSERT_TRUE(server.waitForClient(5));
    }
}

// Reads have a deadline: a silent peer ends a receive instead of holding its thread. Nothing of a frame
// read: the connection stays and the next frame comes whole; part of a frame read: the connection ends.
TEST_F(ODSocketTest, ReadsEndAtTheirDeadline) {
    EXPECT_EQ(sock.readTimeout(), ODSocket::kDefaultReadTimeoutMs);
    sock.setReadTimeout(150);
    ODSocket::Frame f;
    EXPECT_EQ(sock.RecvFrame(Form::Voice, f), Status::TimedOut);
    char raw[4];
    errno = 0;
    EXPECT_EQ(sock.Recv(raw, sizeof raw), -1);
    EXPECT_EQ(errno, EAGAIN);
    ODSocket copy = sock;  // a copy takes the deadline along
    EXPECT_EQ(copy.readTimeout(), 150);

    const std::string hello = PartyServer::voiceFrame("{\"m\":\"101\"}", "ab");
    ASSERT_TRUE(server.send(hello));
    ASSERT_EQ(sock.RecvFrame(Form::Voice, f), Status::Ok);
    EXPECT_EQ(f.body, "ab");

    const std::string message = PartyServer::messageFrame("{\"m\":\"1\"}");
    ASSERT_TRUE(server.send(message.substr(0, 6)));
    f.header = "untouched";
    EXPECT_EQ(sock.RecvFrame(Form::Message, f), Status::TimedOut);
    EXPECT_EQ(f.header, "untouched");
    EXPECT_TRUE(server.waitForClientGone(5)) << "a stream cut inside a frame cannot be read on";

    // A raw whole-length read whose rest never comes returns what came.
    sock.Close();
    ASSERT_TRUE(sock.Create(AF_INET, SOCK_STREAM, 0));
    ASSERT_TRUE(sock.Connect("127.0.0.1", static_cast<unsigned short>(server.port())));
    ASSERT_TRUE(server.waitForClient(5));
    ASSERT_TRUE(server.send(message.substr(0, 2)));
    EXPECT_EQ(sock.Recv(raw, sizeof raw, MSG_WAITALL), 2);
}

TEST(ODSocketConnect, RefusesBadAddressesAndClosedPorts) {
    ODSocket s;
    EXPECT_FALSE(s.Connect("127.0.0.1", 1));  // no socket yet
    ASSERT_TRUE(s.Create(AF_INET, SOCK_STREAM, 0));
    for (const char* bad : {"localhost", "1.2.3", "", "127.0.0.1 ", "256.0.0.1"})
        EXPECT_FALSE(s.Connect(bad, 80)) << bad;
    s.Close();

    // A port that was just free: nobody listens there.
    PartyServer gone;
    const int port = gone.start();
    gone.stop();
    ASSERT_TRUE(s.Create(AF_INET, SOCK_STREAM, 0));
    EXPECT_FALSE(s.Connect("127.0.0.1", static_cast<unsigned short>(port), 2000));
    s.Close();
}

TEST(ODSocketConnect, GivesUpAfterItsTimeOut) {
    // A listener that never accepts, with its backlog full: further handshakes are left unanswered.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    const auto port = ntohs(addr.sin_port);

    std::vector<ODSocket> fillers;
    bool timedOut = false;
    for (int i = 0; i < 8 && !timedOut; ++i) {
        ODSocket s;
        ASSERT_TRUE(s.Create(AF_INET, SOCK_STREAM, 0));
        const auto began = std::chrono::steady_clock::now();
        const bool ok = s.Connect("127.0.0.1", port, 300);
        const auto took = std::chrono::steady_clock::now() - began;
        if (ok) {
            fillers.push_back(s);
            continue;
        }
        timedOut = true;
        EXPECT_GE(took, std::chrono::milliseconds(250));
        EXPECT_LT(took, std::chrono::seconds(3));
        s.Close();
    }
    EXPECT_TRUE(timedOut) << "the backlog never filled";
    for (auto& s : fillers) s.Close();
    ::close(listener);
}

TEST(ODSocketBytes, LengthsRoundTripInBothOrders) {
    struct Case {
        std::int32_t value;
        std::array<unsigned char, 4> big;
    };
    for (const Case& c : std::vector<Case>{{300, {0, 0, 1, 44}},
                                           {1040, {0, 0, 4, 16}},
                                           {0, {0, 0, 0, 0}},
                                           {-1, {255, 255, 255, 255}},
                                           {-300, {255, 255, 254, 212}},
                                           {INT32_MIN, {128, 0, 0, 0}},
                                           {INT32_MAX, {127, 255, 255, 255}}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ODSocket::getBytes(c.value, true), c.big);
        const auto little = ODSocket::getBytes(c.value, false);
        EXPECT_EQ(little, (std::array<unsigned char, 4>{c.big[3], c.big[2], c.big[1], c.big[0]}));
        EXPECT_EQ(ODSocket::getInt(c.big.data(), true), c.value);
        EXPECT_EQ(ODSocket::getInt(little.data(), false), c.value);
    }
}
