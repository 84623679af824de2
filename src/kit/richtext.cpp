// Rich-text panes with links, and the texts of the kinds from 100 on.
#include "kit/richtext.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

#include "kit/detail/core.h"
#include "kit/detail/widgets.h"

namespace kit {
namespace detail {
namespace {

std::string gLink; // GUI thread: the link of the click being delivered

QString markupOf(const std::string& text)
{
    QString t = toQt(text);
    if (t.startsWith(QLatin1Char('<')))
        return t;
    QString html = t.toHtmlEscaped();
    static const QRegularExpression url(QStringLiteral(R"(((?:https?://|www\.)[^\s<]+))"));
    html.replace(url, QStringLiteral(R"(<a href="\1">\1</a>)"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}

} // namespace

QWidget* makeRichText(Form& form, Control& control, const std::string& text)
{
    auto* w = new QTextBrowser(form.window);
    w->setOpenLinks(false);
    w->setOpenExternalLinks(false);
    w->setHtml(markupOf(text));
    std::string name = form.name;
    int id = control.id;
    QObject::connect(w, &QTextBrowser::anchorClicked, w, [name, id, w](const QUrl& link) {
        Form* f = findForm(name);
        Control* c = f && !f->closing ? findControl(*f, id) : nullptr;
        if (!c || c->widget != w)
            return;
        std::string saved = gLink;
        gLink = fromQt(link.toString());
        deliver(name, id, EvNotify, kRichTextLinkClick, 0);
        gLink = saved;
    });
    return w;
}

bool setExtraKindText(Control& c, const std::string& text)
{
    if (!c.widget)
        return false;
    if (c.kind == ControlKind::RichText) {
        static_cast<QTextBrowser*>(c.widget.data())->setHtml(markupOf(text));
        return true;
    }
    return false;
}

} // namespace detail

std::string richTextLink()
{
    return detail::isGuiThreadNow() ? detail::gLink : std::string();
}

bool openExternal(const std::string& target)
{
    if (target.empty())
        return false;
    QString t = detail::toQt(target);
    QUrl url = QUrl::fromUserInput(t);
    return detail::readOnGui<bool>([&] { return QDesktopServices::openUrl(url); });
}

} // namespace kit
