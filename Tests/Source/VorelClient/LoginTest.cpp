// Copyright (c) 2026 Vorel AI. Licensed under the MIT License.

// Qt's headers come before the engine's, whose macros they don't survive.
#include <QUrl>

#include "LoginFixture.h"

#include "Account/Secrets.h"
#include "Http/Form.h"
#include "Http/JsonText.h"
#include <filesystem>

namespace fs = std::filesystem;

TEST_F(FLoginTest, GoesThroughTheBrowserAndIsThereAgainAtTheNextStart)
{
	EXPECT_FALSE(Service().IsAuthenticated());
	EXPECT_TEXT(GetToken(), TEXT("none"));
	Server.Then({ReplyMetadata(Server, R"({"scopes_supported": ["email", "phone", "openid"]})"), ReplyJson("200 OK", MakeTokens("1"))});
	OpenPage();
	EXPECT_EQ(Server.GetExchanges()[0].Path, "/.well-known/oauth-authorization-server");
	EXPECT_TRUE(OpenedPages[0].StartsWith(Options.Issuer + TEXT("/login?")));
	EXPECT_EQ(GetParameter("scope"), "openid email");
	const QByteArray Page = Browse(MakeRedirect("code-1+%26"));
	EXPECT_TRUE(Page.startsWith("HTTP/1.1 200 ") && Page.contains("You can close this window.")) << Page.toStdString();
	EXPECT_FALSE(Page.contains("code-1") || Page.contains("<script"));
	EXPECT_TEXT(WaitForEnd(), TEXT("You are signed in."));
	EXPECT_TRUE(Service().IsAuthenticated());

	const FExchange& Exchange = Server.GetExchanges()[1];
	const FFormFields Form = ReadForm(Exchange.Body.toStdString());
	EXPECT_EQ(Exchange.Headers["content-type"], "application/x-www-form-urlencoded");
	EXPECT_EQ(GetField(Form, "code"), "code-1 &");
	EXPECT_EQ(GetField(Form, "redirect_uri"), GetParameter("redirect_uri"));
	EXPECT_EQ(Secrets::Hash(GetField(Form, "code_verifier")), GetParameter("code_challenge"));
	EXPECT_TEXT(GetToken(), TEXT("access-1"));
	Service().StartLogin();
	Service().StartLogin();
	EXPECT_TEXT(WaitForEnd(), TEXT(""));

	const FString TokenFile = Folder.GetPath(TEXT("tokens")) / FString((Secrets::Hash("local test").substr(0, 16) + ".json").c_str());
	EXPECT_TRUE(PumpUntil([this] { return !Folder.Read(TEXT("login.json")).empty(); }));
	EXPECT_EQ(fs::status(*TokenFile).permissions(), fs::perms(0600));
	EXPECT_EQ(fs::status(*Folder.GetPath(TEXT("tokens"))).permissions(), fs::perms(0700));
	// One that others may read is none; the login is not lost by that.
	EndService();
	fs::permissions(*TokenFile, fs::perms(0644));
	EXPECT_TRUE(Service().IsAuthenticated());
	EXPECT_TRUE(WaitForEnd().StartsWith(TEXT("Your sign-in can't be read")));
	EndService();
	fs::permissions(*TokenFile, fs::perms(0600));
	EXPECT_TRUE(Service().IsAuthenticated());
	EXPECT_TEXT(GetToken(), TEXT("access-1"));
	EXPECT_EQ(Server.GetExchanges().size(), 2);
}

TEST_F(FLoginTest, FindsAnIssuerBelowAPathInEitherPlace)
{
	Options.Issuer += TEXT("/tenant");
	Server.Then(ReplyJson("404 Not Found", ""));
	Server.Then(ReplyMetadata(Server, "{\"issuer\": \"" + Server.GetAddress() +
										  "/tenant\", \"scopes_supported\": [\"offline_access\"],"
										  "\"authorization_endpoint\": \"https://login.example/go?tenant=1\"}"));
	OpenPage();
	EXPECT_EQ(Server.GetExchanges()[0].Path, "/.well-known/oauth-authorization-server/tenant");
	EXPECT_EQ(Server.GetExchanges()[1].Path, "/tenant/.well-known/openid-configuration");
	EXPECT_TRUE(OpenedPages[0].StartsWith(TEXT("https://login.example/go?tenant=1&response_type=code&"))) << OpenedPages[0];
	EXPECT_EQ(GetParameter("prompt"), "consent");
}

TEST_F(FLoginTest, WaitsOnForTheOneGoodRedirect)
{
	Server.Then({ReplyMetadata(Server), ReplyJson("200 OK", MakeTokens("1"))});
	OpenPage();
	const QByteArray Good = MakeRedirect();
	const std::tuple<const char*, QByteArray, const char*, const char*> Rows[] = {
		{"icon first", "GET /favicon.ico HTTP/1.1\r\nHost: HOST\r\n\r\n", "404", "nothing here"},
		{"other path", "GET /callback/" + Good.mid(9) + " HTTP/1.1\r\nHost: HOST\r\n\r\n", "404", "nothing here"},
		{"other method", "POST " + Good + " HTTP/1.1\r\nHost: HOST\r\nContent-Length: 0\r\n\r\n", "404", "nothing here"},
		{"other host", "GET " + Good + " HTTP/1.1\r\nHost: evil.example\r\n\r\n", "400", "nothing here"},
		{"no host", "GET " + Good + " HTTP/1.1\r\n\r\n", "400", "nothing here"},
		{"two hosts", "GET " + Good + " HTTP/1.1\r\nHost: HOST\r\nhost: HOST\r\n\r\n", "400", "nothing here"},
		{"odd header", "GET " + Good + " HTTP/1.1\r\nHost: HOST\r\nwhat is this\r\n\r\n", "400", "nothing here"},
		{"no HTTP", "\x16\x03\x01 hello\r\n\r\n", "400", "nothing here"},
		{"too long", "GET /callback?" + QByteArray(20000, 'x'), "400", "nothing here"},
		{"wrong state", "GET " + MakeRedirect("code-1", "x") + " HTTP/1.1\r\nHost: HOST\r\n\r\n", "400", "out of date"},
		{"state of another length and twice", "GET " + Good + "&state=x HTTP/1.1\r\nHost: HOST\r\n\r\n", "400", "out of date"},
		{"nothing", "GET /callback HTTP/1.1\r\nHost: HOST\r\n\r\n", "400", "out of date"},
		{"no code", "GET " + MakeRedirect("") + " HTTP/1.1\r\nHost: HOST\r\n\r\n", "400", "Something is missing"},
		{"no issuer", "GET " + Good.left(Good.indexOf("&iss")) + " HTTP/1.1\r\nHost: HOST\r\n\r\n", "400", "Another service"},
		{"a field twice", "GET " + Good + "&iss=https://evil.example HTTP/1.1\r\nHost: HOST\r\n\r\n", "400", "Something is missing"},
		{"other issuer", "GET " + Good + "x HTTP/1.1\r\nHost: HOST\r\n\r\n", "400", "Another service"},
	};
	for (const auto& [Name, Request, Status, Words] : Rows)
	{
		const QByteArray Page = SendToLogin(Request);
		EXPECT_TRUE(Page.startsWith(QByteArray("HTTP/1.1 ") + Status) && Page.contains(Words)) << Name << "\n" << Page.toStdString();
		EXPECT_FALSE(Page.contains("code-1"));
	}
	// Those who say nothing keep nobody out.
	std::vector<std::unique_ptr<QTcpSocket>> Idle;
	for (int32 Index = 0; Index < 45; ++Index)
	{
		Idle.push_back(std::make_unique<QTcpSocket>());
		Idle.back()->connectToHost(QStringLiteral("127.0.0.1"), QUrl(QString::fromStdString(GetParameter("redirect_uri"))).port());
	}
	EXPECT_TRUE(Browse(Good).startsWith("HTTP/1.1 200 "));
	EXPECT_EQ(Idle[0]->state(), QAbstractSocket::UnconnectedState);
	EXPECT_EQ(Browse(Good), "");
	EXPECT_TEXT(WaitForEnd(), TEXT("You are signed in."));
	EXPECT_EQ(Server.GetExchanges().size(), 2);
}

TEST_F(FLoginTest, EveryFailureHasItsWordsAndAnotherTryWorks)
{
	FScriptedServer Elsewhere;
	const auto Metadata = [this](const QByteArray& Changes)
	{
		return std::vector<FScriptedServer::FHandler>{ReplyMetadata(Server, Changes)};
	};
	const auto Token = [this](const FScriptedServer::FHandler& Handler)
	{
		return std::vector<FScriptedServer::FHandler>{ReplyMetadata(Server), Handler};
	};
	const FScriptedServer::FHandler None = ReplyJson("404 Not Found", "{}");
	const FString Unusable = TEXT("The service does not offer a sign-in that Vorel AI can use. Check its address.");
	const FString Rubbish = TEXT("The service sent something else than a sign-in. Try again later, or check its address.");
	const FString Refused = TEXT("The service did not accept the sign-in. Click \"Log in\" to try again.");
	struct FRow
	{
		const char* Name;
		std::vector<FScriptedServer::FHandler> Handlers;
		QByteArray Query;
		FString Sentence;
	};
	const FRow Rows[] = {
		{"no metadata", {None, None}, "", Unusable},
		{"pages for metadata", {ReplyJson("200 OK", "<html>"), ReplyJson("200 OK", "[1]")}, "", Unusable},
		{"endless metadata", {ReplyJson("200 OK", QByteArray(2'000'000, ' '))}, "", Rubbish},
		{"other issuer", Metadata(R"({"issuer": "https://other.example"})"), "",
			FString::Printf(TEXT("The service at %s calls itself https://other.example, so nobody was signed in. Check its address."),
				*Options.Issuer)},
		{"open endpoint", Metadata(R"({"token_endpoint": "http://other.example/token"})"), "", Unusable},
		{"script for an endpoint", Metadata(R"({"authorization_endpoint": "javascript:alert"})"), "", Unusable},
		{"no S256", Metadata(R"({"code_challenge_methods_supported": ["plain"]})"), "", Unusable},
		{"cancelled", Metadata("{}"), "error=access_denied",
			TEXT("The sign-in was cancelled in the browser. Click \"Log in\" to try again.")},
		{"error", Metadata("{}"), "error=<b>&error_description=secret", TEXT("The sign-in service did not let Vorel AI sign you in.")},
		{"code and error", Metadata("{}"), "code=code-1&error=server_error", TEXT("The sign-in service has a problem. Try again later.")},
		{"replayed code", Token(ReplyJson("400 Bad Request", R"({"error": "invalid_grant", "error_description": "access-x"})")),
			"code=code-1", Refused},
		{"rubbish", Token(ReplyJson("200 OK", "hello")), "code=code-1", Rubbish},
		{"a list", Token(ReplyJson("200 OK", "[[[]]]")), "code=code-1", Rubbish},
		{"another type", Token(ReplyJson("200 OK", R"({"access_token": "access-1", "token_type": "mac"})")), "code=code-1", Rubbish},
		{"a line end in the token", Token(ReplyJson("200 OK", "{\"token_type\":\"Bearer\",\"access_token\":\"access-1\\r\\nX: y\"}")),
			"code=code-1", Rubbish},
		{"no text", Token(ReplyJson("200 OK", R"({"access_token": 7, "token_type": "Bearer"})")), "code=code-1", Rubbish},
		{"out of order", Token(ReplyJson("503 Off", "")), "code=code-1",
			TEXT("The sign-in service refused the request. Try again later. (Error 503.)")},
		{"hangs up", Token([](const FExchange& Exchange) { Exchange.Close(); }), "code=code-1",
			TEXT("The connection to the sign-in service broke off. Try again.")},
		{"redirects to another host", Token(ReplyJson("307 Moved", "", "Location: " + Elsewhere.GetAddress() + "/token\r\n")),
			"code=code-1",
			FString::Printf(TEXT("The sign-in service leads on to another server, %s, which was not contacted. Check its address."),
				*FString(Elsewhere.GetAddress().constData()))},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		const qsizetype Before = Server.GetExchanges().size();
		for (const FScriptedServer::FHandler& Handler : Row.Handlers)
		{
			Server.Then(Handler);
		}
		if (Row.Query.isEmpty())
		{
			Service().StartLogin();
		}
		else
		{
			OpenPage();
			const QByteArray Redirect = MakeRedirect();
			const QByteArray Page = Browse("/callback?" + Row.Query + Redirect.mid(Redirect.indexOf("&state")));
			EXPECT_TRUE(Page.contains("You can close this window.") && !Page.contains("secret")) << Page.toStdString();
		}
		EXPECT_TEXT(WaitForEnd(), Row.Sentence);
		EXPECT_FALSE(Service().IsAuthenticated());
		EXPECT_EQ(Server.GetExchanges().size(), Before + static_cast<qsizetype>(Row.Handlers.size()));
		EndService();
	}
	EXPECT_TRUE(Elsewhere.GetExchanges().isEmpty());
	LogIn(MakeTokens("1"));
}

TEST_F(FLoginTest, NoBrowserNoNetworkNoAnswer)
{
	Server.Then(ReplyMetadata(Server));
	bBrowser = false;
	Service().StartLogin();
	EXPECT_TEXT(
		WaitForEnd(), TEXT("No browser could be opened to sign in. Install one or choose a default browser, then click \"Log in\"."));
	EXPECT_EQ(ToUtf8(Log.Dump()).find("code_challenge"), std::string::npos);
	bBrowser = true;

	EndService();
	Options.Limits.Login = 0.3;
	Server.Then(ReplyMetadata(Server));
	Service().StartLogin();
	EXPECT_TEXT(WaitForEnd(), TEXT("The sign-in in the browser was not completed within 0.005 minutes. Click \"Log in\" to try again."));
	// On a busy machine the page may be the one of before, where nobody listens either.
	EXPECT_EQ(Browse(MakeRedirect()), "");
	EndService();
	Options.Limits.Login = 60.0;
	Options.Limits.Http.FirstByte = 0.05;
	Service().StartLogin();
	const FString Host = Options.Issuer.RightChop(7);
	EXPECT_TEXT(WaitForEnd(), FString::Printf(TEXT("The sign-in service at %s took too long. Try again."), *Host));

	Server.StopListening();
	Service().StartLogin();
	EXPECT_TEXT(WaitForEnd(), FString::Printf(TEXT("The sign-in service at %s can't be reached. Check the network and try again."), *Host));
	EndService();
	Options.Issuer = TEXT("http://me:hunter2@example.com");
	Service().StartLogin();
	EXPECT_TEXT(WaitForEnd(), TEXT("\"example.com\" is no address to sign in at. It must begin with https://, or with http:// where "
								   "it is on this computer."));
}
