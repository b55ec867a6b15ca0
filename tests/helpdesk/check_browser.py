#!/usr/bin/env python3
"""Support staff at work on a forwarded request, in a real browser.

A forwarding service files a request with a screenshot; then, in Debian's Chromium (headless,
driven through Selenium and chromedriver), a member of staff logs in to the helpdesk, finds the
ticket by its subject, sees the screenshot shown inline at its size, downloads the archive
(compared by SHA-256 with what was sent), and replies to the requester; the reply is then
found in the Maildir. A screenshot of every step is kept in the artefacts folder.

    check_browser.py --service BIN --helpdesk-env FILE --picture JPEG --artefacts DIR

Runs with the system's Python, which has Debian's python3-selenium.
"""

import argparse
import email
import email.policy
import hashlib
import json
import os
import shlex
import sys
import tempfile
import time
import unittest
import uuid

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as DriverService
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_forwarding as forwarding  # noqa: E402

ARTEFACTS = ""


class BrowserTest(unittest.TestCase):

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="helpdesk-browser-")
        self.downloads = os.path.join(self.folder, "downloads")
        os.makedirs(self.downloads)
        os.makedirs(ARTEFACTS, exist_ok=True)
        self.step = 0
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                         "--window-size=1280,1000", "--no-first-run",
                         "--disable-background-networking", "--disable-sync",
                         "--user-data-dir=" + os.path.join(self.folder, "profile")):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {
            "download.default_directory": self.downloads,
            "download.prompt_for_download": False,
        })
        self.browser = webdriver.Chrome(service=DriverService("/usr/bin/chromedriver"),
                                        options=options)
        self.addCleanup(self.browser.quit)
        self.wait = WebDriverWait(self.browser, 30)

    def shot(self, name):
        self.step += 1
        path = os.path.join(ARTEFACTS, "%02d-%s.png" % (self.step, name))
        self.browser.save_screenshot(path)
        return path

    def test_staff_answer_a_forwarded_request(self):
        helpdesk = forwarding.HELPDESK
        service = forwarding.Service(os.path.join(self.folder, "service"),
                                     shlex.split(helpdesk["SERVICE_ARGS"]))
        os.makedirs(service.folder)
        service.start()
        self.addCleanup(service.stop)
        subject = "Scanner stops after page one %s" % uuid.uuid4().hex[:8]
        fields = forwarding.fields_for(subject, ticket="4711", language="en")
        archive = forwarding.make_archive()
        request_id = service.post(fields, archive, str(uuid.uuid4()))
        record = os.path.join(service.spool, request_id, "handed-over-rt.json")
        forwarding.wait_until(lambda: os.path.exists(record), 30, "the ticket made")
        with open(record) as handed_over:
            ticket = int(json.load(handed_over)["reference"].split()[1])
        # The user writes again, giving the number the tool told them as the ticket number.
        follow_up = "It also stops on the second scanner %s." % uuid.uuid4().hex[:8]
        again = dict(fields, ticket=request_id, subject="Second scanner", problem=follow_up)
        follow_up_id = service.post(again, forwarding.make_archive(), str(uuid.uuid4()))
        record = os.path.join(service.spool, follow_up_id, "handed-over-rt.json")
        forwarding.wait_until(lambda: os.path.exists(record), 30, "the follow-up added")

        # Log in, as a member of the support staff (the queue's rights, not the helpdesk's root).
        browser = self.browser
        base = helpdesk["RT_URL"].rstrip("/")
        with open(helpdesk["STAFF_PASSWORD_FILE"]) as password:
            secret = password.read().strip()
        browser.get(base + "/")
        self.wait.until(expected_conditions.presence_of_element_located((By.NAME, "user")))
        browser.find_element(By.NAME, "user").send_keys(helpdesk["STAFF_USER"])
        browser.find_element(By.NAME, "pass").send_keys(secret)
        self.shot("login")
        browser.find_element(By.NAME, "pass").submit()
        # The start page, with its menu and the search box of the signed-in.
        search = self.wait.until(expected_conditions.presence_of_element_located(
            (By.CSS_SELECTOR, "#main-navigation ~ * input[name='q'], input[name='q']")))
        self.assertTrue(browser.find_elements(By.ID, "li-home"))
        self.shot("logged-in")

        # Find the ticket by the number the user was told, in the search box.
        search.send_keys(request_id)
        search.submit()
        self.wait.until(lambda driver: subject in driver.page_source)
        if "/Ticket/Display.html" not in browser.current_url:
            self.shot("search-results")
            browser.find_element(By.PARTIAL_LINK_TEXT, subject).click()
        self.wait.until(lambda driver: "/Ticket/Display.html" in driver.current_url)
        self.assertIn("id=%d" % ticket, browser.current_url)
        self.shot("ticket")
        # The follow-up is in the same ticket, with its own request number.
        self.wait.until(lambda driver: follow_up in driver.page_source)
        self.assertIn(follow_up_id, browser.page_source)
        browser.execute_script("""
            const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
            while (walker.nextNode()) {
                if (walker.currentNode.nodeValue.includes(arguments[0])) {
                    walker.currentNode.parentElement.scrollIntoView({block: 'center'});
                    break;
                }
            }""", follow_up)
        self.shot("follow-up")

        # The screenshot is shown inline, loaded, at its size.
        def loaded_picture(driver):
            return driver.execute_script("""
                for (const img of document.images) {
                    if (img.src.indexOf('/Attachment/') >= 0 && img.complete
                            && img.naturalWidth > 0)
                        return [img.naturalWidth, img.naturalHeight, img.src];
                }
                return null;""")
        width, height, source = self.wait.until(loaded_picture)
        self.assertEqual((width, height), (320, 200), source)
        browser.execute_script("""
            for (const img of document.images)
                if (img.src === arguments[0]) {
                    img.scrollIntoView({block: 'center'});
                    break;
                }""", source)
        self.shot("screenshot-inline")

        # Download the archive through its link.
        link = browser.find_element(By.CSS_SELECTOR, "a[href$='/%s.zip']" % request_id)
        browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", link)
        link.click()
        target = os.path.join(self.downloads, request_id + ".zip")
        forwarding.wait_until(lambda: os.path.exists(target) and os.path.getsize(target) > 0,
                              30, "the archive downloaded")
        time.sleep(0.5)
        with open(target, "rb") as downloaded:
            self.assertEqual(hashlib.sha256(downloaded.read()).hexdigest(),
                             hashlib.sha256(archive).hexdigest())
        self.shot("archive-downloaded")

        # Reply to the requester.
        answer = "Thank you; please update the scanner driver (%s)." % uuid.uuid4().hex[:8]
        browser.get(base + "/Ticket/Update.html?Action=Respond&id=%d" % ticket)
        self.wait.until(expected_conditions.presence_of_element_located(
            (By.NAME, "UpdateContent")))
        # The message box is a rich-text editor where the helpdesk has one, else a text area;
        # typed into either as a person would, once it is ready.
        rich = self.wait.until(lambda driver: driver.execute_script("""
            const editor = window.CKEDITOR && CKEDITOR.instances.UpdateContent;
            if (editor) return editor.status === 'ready' ? 'rich' : false;
            return document.readyState === 'complete' ? 'plain' : false;""")) == "rich"
        if rich:
            frame = browser.find_element(By.CSS_SELECTOR, "iframe.cke_wysiwyg_frame")
            browser.switch_to.frame(frame)
            browser.find_element(By.TAG_NAME, "body").click()
            browser.find_element(By.TAG_NAME, "body").send_keys(answer)
            browser.switch_to.default_content()
        else:
            browser.find_element(By.NAME, "UpdateContent").send_keys(answer)
        self.shot("reply")
        submit = browser.find_element(By.NAME, "SubmitTicket")
        browser.execute_script("arguments[0].scrollIntoView({block: 'center'});", submit)
        submit.click()
        self.wait.until(lambda driver: "/Ticket/Display.html" in driver.current_url)
        self.wait.until(lambda driver: answer in driver.page_source)
        self.shot("replied")

        # The reply reaches the requester's mailbox (here: the one Maildir).
        def reply_mail():
            for sub in ("new", "cur"):
                folder = os.path.join(helpdesk["MAILDIR"], sub)
                for name in os.listdir(folder):
                    with open(os.path.join(folder, name), "rb") as raw:
                        message = email.message_from_binary_file(raw,
                                                                 policy=email.policy.default)
                    if fields["email"] not in str(message.get("To", "")):
                        continue
                    body = message.get_body(preferencelist=("plain", "html"))
                    if body is not None and answer in body.get_content():
                        return message
            return None
        mail = forwarding.wait_until(reply_mail, 60, "the reply in the Maildir")
        self.assertIn("#%d" % ticket, str(mail["Subject"]))


def main():
    global ARTEFACTS
    parser = argparse.ArgumentParser()
    parser.add_argument("--service", required=True)
    parser.add_argument("--helpdesk-env", required=True)
    parser.add_argument("--picture", required=True)
    parser.add_argument("--artefacts", required=True)
    options, rest = parser.parse_known_args()
    forwarding.HELPDESK = forwarding.read_helpdesk_values(options.helpdesk_env)
    forwarding.SERVICE = options.service
    with open(options.picture, "rb") as picture:
        forwarding.PICTURE = picture.read()
    ARTEFACTS = options.artefacts
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
