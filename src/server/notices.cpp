#include "server/notices.h"

#include <mutex>
#include <utility>

#include "frame/auditlog.h"

namespace {

std::mutex gSinkLock; // guards gSink
NoticeSink gSink;

NoticeSink currentSink()
{
    std::lock_guard<std::mutex> g(gSinkLock);
    return gSink;
}

} // namespace

void setNoticeSink(NoticeSink sink)
{
    std::lock_guard<std::mutex> g(gSinkLock);
    gSink = std::move(sink);
}

void useDefaultNoticeSink() { setNoticeSink({}); }

void notify(const Notice& notice)
{
    const NoticeSink s = currentSink();
    if (s.notify) {
        s.notify(notice);
        return;
    }
    std::string line = "notice " + noticeName(notice.kind) + " " + std::to_string(notice.value);
    if (!notice.league.empty())
        line += " " + notice.league;
    if (!notice.text.empty())
        line += ": " + notice.text;
    auditNote(line);
}

void notify(NoticeKind kind, int value, const std::string& text)
{
    Notice n;
    n.kind = kind;
    n.value = value;
    n.text = text;
    notify(n);
}

std::string askOwner(const Question& question)
{
    const NoticeSink s = currentSink();
    if (s.ask) {
        std::string answer = s.ask(question);
        return answer.empty() ? question.answerIfUnasked : answer;
    }
    auditNote("question " + question.title + ": " + question.text + " -> " + question.answerIfUnasked);
    return question.answerIfUnasked;
}

void runOnGuiThread(const std::function<void()>& call)
{
    const NoticeSink s = currentSink();
    if (s.onGuiThread)
        s.onGuiThread(call);
    else
        call();
}

std::string noticeName(NoticeKind kind)
{
    switch (kind) {
    case NoticeKind::StatusChanged: return "StatusChanged";
    case NoticeKind::ResultsStatusChanged: return "ResultsStatusChanged";
    case NoticeKind::ImportProgress: return "ImportProgress";
    case NoticeKind::ImportRunning: return "ImportRunning";
    case NoticeKind::ResultsImported: return "ResultsImported";
    case NoticeKind::LeagueLoading: return "LeagueLoading";
    case NoticeKind::TeamColour: return "TeamColour";
    case NoticeKind::PacketLoaded: return "PacketLoaded";
    case NoticeKind::TeamBadge: return "TeamBadge";
    case NoticeKind::LeagueLoaded: return "LeagueLoaded";
    case NoticeKind::DraftResultsArchived: return "DraftResultsArchived";
    case NoticeKind::LeagueList: return "LeagueList";
    case NoticeKind::BirthdaysToday: return "BirthdaysToday";
    case NoticeKind::LeagueBanner: return "LeagueBanner";
    case NoticeKind::LeagueClosed: return "LeagueClosed";
    case NoticeKind::ResultsFetchStarted: return "ResultsFetchStarted";
    case NoticeKind::ResultsFetchStep: return "ResultsFetchStep";
    case NoticeKind::ResultsFetchEnded: return "ResultsFetchEnded";
    case NoticeKind::PacketHandled: return "PacketHandled";
    case NoticeKind::WaitingPacketLoaded: return "WaitingPacketLoaded";
    case NoticeKind::NewResults: return "NewResults";
    case NoticeKind::TeamWireChanged: return "TeamWireChanged";
    case NoticeKind::SimAlerts: return "SimAlerts";
    case NoticeKind::SendLamp: return "SendLamp";
    case NoticeKind::BallotSent: return "BallotSent";
    case NoticeKind::TradeScanStarted: return "TradeScanStarted";
    case NoticeKind::TradeListChanged: return "TradeListChanged";
    case NoticeKind::TradeScanFinished: return "TradeScanFinished";
    case NoticeKind::BuildCheckStarted: return "BuildCheckStarted";
    case NoticeKind::UpdateRequired: return "UpdateRequired";
    case NoticeKind::BuildCheckEnded: return "BuildCheckEnded";
    case NoticeKind::ChatAttachmentsCleared: return "ChatAttachmentsCleared";
    case NoticeKind::ChatPaneText: return "ChatPaneText";
    case NoticeKind::ChatPolling: return "ChatPolling";
    case NoticeKind::ChatFirstLoad: return "ChatFirstLoad";
    case NoticeKind::ChatOnline: return "ChatOnline";
    case NoticeKind::ChatAttachment: return "ChatAttachment";
    case NoticeKind::ChatMessage: return "ChatMessage";
    case NoticeKind::DesignerStatus: return "DesignerStatus";
    case NoticeKind::HistoricalTeams: return "HistoricalTeams";
    }
    return "Notice" + std::to_string(static_cast<int>(kind));
}
