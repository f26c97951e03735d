// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "X11ClipboardRead.h"

#include "X11DiscardedTransfer.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace X11ClipboardRead {
namespace {

// xcb hands its replies over in memory of malloc's.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Answer> using Reply = std::unique_ptr<Answer, FreeReply>;

// The property of the reader's window the owner is asked to put the text in.
constexpr std::string_view PropertyName = "QUERSOLT_PASTE";
// The top bit of an event's type marks one sent by another client, as the
// owner's answer is.
constexpr std::uint8_t SentByClient = 0x80;
// How many reads wait for an owner's answer (one, or none: a paste is read in a
// key's handling, while no other key is handled).
int awaiting = 0;

// A property is read in units of 32 bits.
constexpr std::size_t PropertyUnitBytes = 4;

// The forms of text an owner may offer, in the order they are asked for: UTF-8
// by its X11 name and by its MIME type, then ISO Latin-1 (STRING), which every
// owner of text offers.
enum class Encoding { Utf8, Latin1 };
struct Target {
    std::string_view name;
    Encoding encoding;
};
constexpr std::array Targets{
    Target{"UTF8_STRING", Encoding::Utf8},
    Target{"text/plain;charset=utf-8", Encoding::Utf8},
    Target{"STRING", Encoding::Latin1},
};

xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t AtomNamed(xcb_connection_t* connection, std::string_view name) {
    const xcb_intern_atom_cookie_t asked =
        xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.data());
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, asked, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool HasOwner(xcb_connection_t* connection, xcb_atom_t selection) {
    const Reply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr));
    return reply && reply->owner != XCB_WINDOW_NONE;
}

// An unmapped window of the reader's own, for the owner to put the text on;
// destroyed once the text is read or refused, unless a transfer in pieces
// takes it over. It hears of its property's changes, as such a transfer needs.
class RequestorWindow {
public:
    explicit RequestorWindow(xcb_connection_t* connection)
        : connection_(connection), id_(xcb_generate_id(connection)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        // An input-only window has no depth and draws nothing, but holds
        // properties like any other.
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, 0, id_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
    }
    ~RequestorWindow() {
        if (id_ != XCB_WINDOW_NONE) {
            xcb_destroy_window(connection_, id_);
            xcb_flush(connection_);
        }
    }
    RequestorWindow(const RequestorWindow&) = delete;
    RequestorWindow& operator=(const RequestorWindow&) = delete;

    xcb_window_t Id() const { return id_; }
    // Hands the window over, to be destroyed by its new owner.
    xcb_window_t Release() { return std::exchange(id_, XCB_WINDOW_NONE); }

private:
    xcb_connection_t* connection_;
    xcb_window_t id_;
};

// The owner's answer to one request, a SelectionNotify sent to the requestor
// window. While it is awaited the program goes on handling its events, but not
// user input: the toolkit's X11 platform keeps that back, in order, for the
// next turn of the event loop that takes it.
class AnswerWait : public QAbstractNativeEventFilter {
public:
    explicit AnswerWait(xcb_window_t requestor) : requestor_(requestor) {
        bound_.setSingleShot(true);
        QObject::connect(&bound_, &QTimer::timeout, &loop_, &QEventLoop::quit);
        qGuiApp->installNativeEventFilter(this);
    }
    ~AnswerWait() override { qGuiApp->removeNativeEventFilter(this); }
    AnswerWait(const AnswerWait&) = delete;
    AnswerWait& operator=(const AnswerWait&) = delete;

    // The property the owner put the text in, XCB_ATOM_NONE when it refused;
    // nothing when no answer came before the deadline.
    std::optional<xcb_atom_t> Until(QDeadlineTimer deadline) {
        if (!property_ && !deadline.hasExpired()) {
            bound_.start(std::chrono::milliseconds(deadline.remainingTime()));
            ++awaiting;
            loop_.exec(QEventLoop::ExcludeUserInputEvents);
            --awaiting;
        }
        return property_;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~SentByClient) != XCB_SELECTION_NOTIFY) {
            return false;
        }
        const auto* notify = static_cast<const xcb_selection_notify_event_t*>(message);
        if (notify->requestor != requestor_) {
            return false;
        }
        property_ = notify->property;
        loop_.quit();
        return true; // the reader's own window: nothing of the toolkit's
    }

private:
    xcb_window_t requestor_;
    std::optional<xcb_atom_t> property_;
    QEventLoop loop_;
    QTimer bound_;
};

std::string Utf8FromLatin1(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char byte : latin1) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            utf8 += byte;
        } else {
            utf8 += char(0xC0 | (code >> 6));
            utf8 += char(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

Text TooLong() {
    return {Text::Kind::TooLong, {}};
}

// The text the owner put in the property, read up to a byte more than the
// longest wanted.
Text TextIn(xcb_connection_t* connection, RequestorWindow& window, xcb_atom_t property,
            Encoding encoding, std::size_t longest) {
    const auto units = std::uint32_t((longest + 1 + PropertyUnitBytes - 1) / PropertyUnitBytes);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window.Id(), property, XCB_GET_PROPERTY_TYPE_ANY, 0, units),
        nullptr));
    if (!reply) {
        return {};
    }
    // An owner hands a text over in pieces only when it is longer than one
    // request carries, hundreds of kilobytes at the least: too long. The
    // pieces are taken off unread, so that the owner ends the transfer.
    if (reply->type == AtomNamed(connection, "INCR")) {
        X11DiscardedTransfer::Start(connection, window.Release(), property);
        return TooLong();
    }
    // Read: the protocol has the requestor delete the property.
    xcb_delete_property(connection, window.Id(), property);
    const auto length = std::size_t(xcb_get_property_value_length(reply.get()));
    if (reply->bytes_after > 0 || length > longest) {
        return TooLong();
    }
    if (reply->format != 8) {
        return {}; // no text
    }
    const std::string_view bytes(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                 length);
    std::string utf8 = encoding == Encoding::Latin1 ? Utf8FromLatin1(bytes) : std::string(bytes);
    if (utf8.size() > longest) {
        return TooLong();
    }
    return {Text::Kind::Read, std::move(utf8)};
}

} // namespace

bool Awaiting() {
    return awaiting > 0;
}

bool Available() {
    return Connection() != nullptr;
}

Text Read(std::size_t longest) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return {};
    }
    const xcb_atom_t clipboard = AtomNamed(connection, "CLIPBOARD");
    if (!HasOwner(connection, clipboard)) {
        return {};
    }
    RequestorWindow window(connection);
    const xcb_atom_t property = AtomNamed(connection, PropertyName);
    const QDeadlineTimer deadline(AnswerBoundMs);
    for (const Target& target : Targets) {
        AnswerWait answer(window.Id());
        // Asked for the selection as it is now (CurrentTime): a key handed on
        // late by the screen reader's wait may be older than the owner's hold
        // on the clipboard, which an owner may then refuse.
        xcb_convert_selection(connection, window.Id(), clipboard,
                              AtomNamed(connection, target.name), property, XCB_CURRENT_TIME);
        xcb_flush(connection);
        const std::optional<xcb_atom_t> answered = answer.Until(deadline);
        if (!answered) {
            return {}; // no answer in time, as the toolkit's reader gives up
        }
        if (*answered != XCB_ATOM_NONE) {
            return TextIn(connection, window, *answered, target.encoding, longest);
        }
        // Not offered in this form: the next.
    }
    return {};
}

} // namespace X11ClipboardRead
